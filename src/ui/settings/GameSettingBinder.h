// The player's settings: integers kept in the engine's settings store under
// "game_setting_" + key id. The binder loads them over the bindings' defaults
// when created, applies every value when started (volumes, battle speed, the
// display mode and the four switches that the rest of the game reads), writes
// every known value whenever one changes, and is the settings window's source
// and sink of values. For the four switches the stored 0 means on.
#pragma once
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Object.h"
#include "framework/BaseMonoManager.h"
#include "ui/settings/IntSettingBinding.h"

namespace engine {
class GameObject;
}

namespace Game::UI {

class SettingPanel;

class GameSettingBinder : public Quillmoor::BaseMonoManager<GameSettingBinder> {
 public:
  static constexpr float WindowAspect = 1.7777778f;
  static constexpr float WindowedScale = 0.8f;
  static constexpr int MinWindowWidth = 960;
  static constexpr int MinWindowHeight = 540;

  // The switches as the game reads them; kept with the framework's user
  // settings so that every layer can read them.
  static bool BossScreenEffectEnabled();
  static bool ViewSwitchEnabled();
  static bool UseMobileClickType();
  static bool NeedFlipCard();

  engine::Ref<SettingPanel> settingPanel;
  std::string playerPrefsKeyPrefix = "game_setting_";
  std::string musicVolumeKey = "music_volume";
  std::string sfxVolumeKey = "sfx_volume";
  std::string battleTimeScaleKey = "battle_time_scale";
  std::string displayModeKey = "display_mode";
  std::string bossScreenEffectKey = "boss_screen_effect";
  std::string viewSwitchKey = "view_switch";
  std::string ClickTypeKey = "click_type";
  std::string FlipCardKey = "need_flip_card";
  float battleTimeScaleMultiplier = 0.1f;
  std::vector<IntSettingBinding> intSettings;
  std::map<std::string, int> intValueMap;

  // The game's bindings: volumes 7 and 8 of 10, normal battle speed (10),
  // windowed, every switch on except the two-step click, which is on on phones only.
  static std::vector<IntSettingBinding> DefaultBindings();
  // The binder with those bindings and its settings window, under `root`.
  static GameSettingBinder* AddToScene(engine::GameObject& root);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  int GetIntValue(const std::string& keyID);
  void SetIntValue(const std::string& keyID, int value);
  void ApplyIntSetting(const std::string& keyID, int value);
  void ApplyAllSettings();
  void SaveSettings();
  void ResetToDefault();
  std::string GetPlayerPrefsKey(const std::string& keyID) const { return playerPrefsKeyPrefix + keyID; }

  // The window size for a screen of W x H: 80% of its width at 16:9, fitted to
  // 80% of its height, never under 960 x 540 nor over the screen.
  static glm::ivec2 GetWindowedResolution(glm::ivec2 screen);

 private:
  const IntSettingBinding* FindBinding(const std::string& keyID) const;
  void ApplyBuiltInSetting(const std::string& keyID, int value);
  void ApplyDisplayMode(int value);
  void BindPanel();
  void UnbindPanel();
  void FillFromDefaults();
  int readerId_ = 0;
  int writerId_ = 0;
};

}  // namespace Game::UI
