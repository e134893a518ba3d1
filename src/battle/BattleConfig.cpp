#include "battle/BattleConfig.h"

#include "cards/config/ConfigLoader.h"

namespace Game::Scene::Battle {

std::shared_ptr<BattleConfig> BattleConfig::Read(const Quillmoor::AssetFile& asset) {
  Quillmoor::AssetReader reader("BattleConfig", asset.path, asset.json);
  if (!reader.IsObject()) return nullptr;
  auto config = std::make_shared<BattleConfig>();
  config->name = asset.name;
  reader.ReportUnknownKeys();
  return config;
}

void BattleConfig::RegisterLoader() {
  Game::Cards::ConfigLoader::SetBattleConfigReader(
      [](const Quillmoor::AssetFile& asset) -> std::shared_ptr<const BattleConfig> { return Read(asset); });
}

}  // namespace Game::Scene::Battle
