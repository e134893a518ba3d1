// The user settings read once from the "GameUserConfig" asset before the first
// scene: whether the battle camera is fixed and whether scene switches animate;
// and the player's own switches kept in the engine's settings store, such as
// whether the first boss may show its screen effect and whether the battle
// switches views. The switches are plain data that every layer reads here.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/config/GameSettingSO.h"
#include "framework/event/IEventMessage.h"

namespace Quillmoor {

class UserSetting {
 public:
  using CameraFixedListener = std::function<void(bool)>;

  static std::shared_ptr<GameSettingSO> SO;
  static bool ShouldUseSwitchAnimation;

  // A missing asset keeps both defaults and reports nothing.
  static void Init();
  // Every value and switch as before Init, for a fresh start.
  static void ResetToDefaults();

  static bool IsCameraFixed() { return isCameraFixed; }
  // Raises OnCameraFixedChange with the value, also when it did not change.
  static void SetIsCameraFixed(bool value);

  static int AddCameraFixedChangeListener(CameraFixedListener listener);
  static void RemoveCameraFixedChangeListener(int id);

  // Stored as an int, 0 meaning on, under the settings panel's own key.
  static constexpr const char* BossScreenEffectKey = "game_setting_boss_screen_effect";
  // Whether the player allows the boss screen effect; on until a stored value says otherwise.
  static bool BossScreenEffectEnabled() { return bossScreenEffectEnabled; }
  // Stores and saves the value, then applies it.
  static void SetBossScreenEffectEnabled(bool value);
  // Sets the switch and raises BossScreenEffectApplied, so a boss on the board
  // shows or drops its effect at once.
  static void ApplyBossScreenEffect(bool value);
  struct BossScreenEffectApplied : Event::IEventMessage {};

  // Whether the battle switches between the overview and the hand close-up; on
  // until the stored settings are applied.
  static bool ViewSwitchEnabled() { return viewSwitchEnabled; }
  static void SetViewSwitchEnabled(bool value) { viewSwitchEnabled = value; }

  // The two-step click on offered cards and store offers (select, then confirm);
  // off until the stored settings are applied.
  static bool UseMobileClickType() { return useMobileClickType; }
  static void SetUseMobileClickType(bool value) { useMobileClickType = value; }
  // Whether offered reward cards appear face down; on until the stored settings are applied.
  static bool NeedFlipCard() { return needFlipCard; }
  static void SetNeedFlipCard(bool value) { needFlipCard = value; }

 private:
  static bool isCameraFixed;
  static inline bool bossScreenEffectEnabled = true;
  static inline bool viewSwitchEnabled = true;
  static inline bool useMobileClickType = false;
  static inline bool needFlipCard = true;
  static std::vector<std::pair<int, CameraFixedListener>> OnCameraFixedChange;
};

}  // namespace Quillmoor
