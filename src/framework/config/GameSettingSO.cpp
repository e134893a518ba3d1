/*
 * Turns the settings asset into a GameSettingSO, where an absent or mistyped key keeps its
 * default.
 */
#include "framework/config/GameSettingSO.h"

namespace Quillmoor {

std::optional<GameSettingSO> GameSettingSO::Load(const std::string& resourcePath) {
  auto asset = LoadAssetFile("GameSettingSO", resourcePath);
  if (!asset) return std::nullopt;
  AssetReader reader("GameSettingSO", asset->path, asset->json);
  if (!reader.IsObject()) return std::nullopt;
  GameSettingSO setting = Read(reader);
  // Read sees only keys, so the asset's name is filled in here; a direct Read leaves
  // "GameSetting".
  setting.name = asset->name;
  return setting;
}

GameSettingSO GameSettingSO::Read(AssetReader& reader) {
  GameSettingSO setting;
  reader.Read("IsCameraFixed", setting.IsCameraFixed);
  reader.Read("ShouldUseSwitchAnimation", setting.ShouldUseSwitchAnimation);
  reader.ReportUnknownKeys();
  return setting;
}

}  // namespace Quillmoor
