// The user settings asset read at start-up ("GameUserConfig"): whether the camera
// starts fixed and whether scene switches animate.
#pragma once
#include <optional>
#include <string>

#include "framework/config/AssetReader.h"

namespace Quillmoor {

class GameSettingSO {
 public:
  static constexpr const char* LoadPath = "GameUserConfig";

  std::string name = "GameSetting";
  bool IsCameraFixed = false;
  bool ShouldUseSwitchAnimation = false;

  // None (logged) when the asset is missing or is not an object.
  static std::optional<GameSettingSO> Load(const std::string& resourcePath = LoadPath);
  static GameSettingSO Read(AssetReader& reader);
};

}  // namespace Quillmoor
