// The user settings read once from the "GameUserConfig" asset before the first
// scene: whether the battle camera is fixed and whether scene switches animate.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/config/GameSettingSO.h"

namespace Quillmoor {

class UserSetting {
 public:
  using CameraFixedListener = std::function<void(bool)>;

  static std::shared_ptr<GameSettingSO> SO;
  static bool ShouldUseSwitchAnimation;

  // A missing asset keeps both defaults and reports nothing.
  static void Init();

  static bool IsCameraFixed() { return isCameraFixed; }
  // Raises OnCameraFixedChange with the value, also when it did not change.
  static void SetIsCameraFixed(bool value);

  static int AddCameraFixedChangeListener(CameraFixedListener listener);
  static void RemoveCameraFixedChangeListener(int id);

 private:
  static bool isCameraFixed;
  static std::vector<std::pair<int, CameraFixedListener>> OnCameraFixedChange;
};

}  // namespace Quillmoor
