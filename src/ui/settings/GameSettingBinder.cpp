/*
 * Keeps the integer settings in intValueMap and carries them to the running game, the settings
 * store and the settings window. Awake fills the map with defaults, lays stored values over them
 * and connects the window; Start applies the result. After that the window reads through
 * GetIntValue and reports changes to SetIntValue, which updates the map, applies the value and
 * saves. Applying first reaches the built-in system behind a key, then the listeners of its
 * binding.
 */
#include "ui/settings/GameSettingBinder.h"

#include <algorithm>
#include <cmath>

#include "battle/states/StateBattle.h"
#include "engine/Screen.h"
#include "engine/SettingsStore.h"
#include "framework/UserSetting.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/audio/MusicManager.h"
#include "ui/settings/SettingPanel.h"

namespace Game::UI {
namespace {

// To the nearest integer, halves to even (the default rounding mode).
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

bool GameSettingBinder::BossScreenEffectEnabled() { return Quillmoor::UserSetting::BossScreenEffectEnabled(); }
bool GameSettingBinder::ViewSwitchEnabled() { return Quillmoor::UserSetting::ViewSwitchEnabled(); }
bool GameSettingBinder::UseMobileClickType() { return Quillmoor::UserSetting::UseMobileClickType(); }
bool GameSettingBinder::NeedFlipCard() { return Quillmoor::UserSetting::NeedFlipCard(); }

std::vector<IntSettingBinding> GameSettingBinder::DefaultBindings() {
  // The size must cover the highest index used below; a ninth entry needs 9 here.
  std::vector<IntSettingBinding> bindings(8);
  bindings[0].KeyID = "music_volume";
  bindings[0].DefaultValue = 7;
  bindings[1].KeyID = "sfx_volume";
  bindings[1].DefaultValue = 8;
  bindings[2].KeyID = "battle_time_scale";
  bindings[2].DefaultValue = 10;
  bindings[3].KeyID = "display_mode";
  bindings[3].DefaultValue = 0;
  bindings[4].KeyID = "boss_screen_effect";
  bindings[5].KeyID = "view_switch";
  // Not authored: the two-step click is what a finger needs, a mouse does without.
  bindings[6].KeyID = "click_type";
  // Switches count 0 as on (see ApplyBuiltInSetting), so mobile platforms start with the mobile
  // click and others without it.
  bindings[6].DefaultValue = engine::Screen::IsMobilePlatform() ? 0 : 1;
  bindings[7].KeyID = "need_flip_card";
  return bindings;
}

// The result points into intSettings, so it must not be kept across a change to that vector.
const IntSettingBinding* GameSettingBinder::FindBinding(const std::string& keyID) const {
  for (const IntSettingBinding& binding : intSettings)
    if (binding.KeyID == keyID) return &binding;
  return nullptr;
}

void GameSettingBinder::FillFromDefaults() {
  // Clearing also drops values held for keys that have no binding.
  intValueMap.clear();
  for (const IntSettingBinding& binding : intSettings)
    if (!binding.KeyID.empty()) intValueMap[binding.KeyID] = binding.DefaultValue;
}

void GameSettingBinder::Awake() {
  BaseMonoManager::Awake();
  FillFromDefaults();
  for (const IntSettingBinding& binding : intSettings) {
    if (binding.KeyID.empty()) continue;
    const std::string key = GetPlayerPrefsKey(binding.KeyID);
    // Only a key present in the store replaces the default.
    if (engine::SettingsStore::HasKey(key)) intValueMap[binding.KeyID] = engine::SettingsStore::GetInt(key);
  }
  BindPanel();
}

void GameSettingBinder::BindPanel() {
  SettingPanel* panel = settingPanel.Get();
  // A reader id other than 0 marks the window as bound, so the calls from Awake and Start
  // subscribe only once between them.
  if (!panel || readerId_) return;
  readerId_ = panel->AddIntValueSource([this](const std::string& key) { return GetIntValue(key); });
  writerId_ = panel->AddIntValueChangedListener([this](const std::string& key, int value) { SetIntValue(key, value); });
}

void GameSettingBinder::UnbindPanel() {
  if (SettingPanel* panel = settingPanel.Get()) {
    panel->RemoveIntValueSource(readerId_);
    panel->RemoveIntValueChangedListener(writerId_);
  }
  // Back to 0, so that BindPanel can bind again.
  readerId_ = writerId_ = 0;
}

void GameSettingBinder::Start() {
  // A window set after creation is bound now.
  BindPanel();
  ApplyAllSettings();
  if (SettingPanel* panel = settingPanel.Get()) panel->RefreshBindings();
}

void GameSettingBinder::OnDestroy() { UnbindPanel(); }

int GameSettingBinder::GetIntValue(const std::string& keyID) {
  if (keyID.empty()) return 0;
  if (auto it = intValueMap.find(keyID); it != intValueMap.end()) return it->second;
  const IntSettingBinding* binding = FindBinding(keyID);
  const int value = binding ? binding->DefaultValue : 0;
  // An unknown key is remembered too, with 0 when it has no binding, and the next SaveSettings
  // writes it out with the rest.
  intValueMap[keyID] = value;
  return value;
}

void GameSettingBinder::SetIntValue(const std::string& keyID, int value) {
  if (keyID.empty()) return;
  // Stored before it is applied, so a listener that calls GetIntValue already sees the new value.
  intValueMap[keyID] = value;
  ApplyIntSetting(keyID, value);
  SaveSettings();
}

void GameSettingBinder::ApplyIntSetting(const std::string& keyID, int value) {
  ApplyBuiltInSetting(keyID, value);
  if (const IntSettingBinding* binding = FindBinding(keyID)) binding->OnValueApplied.Invoke(value);
}

void GameSettingBinder::ApplyAllSettings() {
  // Walks the bindings, not the map, so a value whose key has no binding is saved but not applied
  // here.
  for (const IntSettingBinding& binding : intSettings)
    if (!binding.KeyID.empty()) ApplyIntSetting(binding.KeyID, GetIntValue(binding.KeyID));
}

void GameSettingBinder::SaveSettings() {
  for (const auto& [key, value] : intValueMap) engine::SettingsStore::SetInt(GetPlayerPrefsKey(key), value);
  engine::SettingsStore::Save();
}

void GameSettingBinder::ResetToDefault() {
  FillFromDefaults();
  ApplyAllSettings();
  SaveSettings();
  // The values changed behind the window's back, so it has to read them again.
  if (SettingPanel* panel = settingPanel.Get()) panel->RefreshBindings();
}

void GameSettingBinder::ApplyBuiltInSetting(const std::string& keyID, int value) {
  // An empty key field matches nothing, which leaves that built-in setting unconnected.
  auto is = [&keyID](const std::string& field) { return !field.empty() && field == keyID; };
  // For the switches 0 means on and any other value off; the volumes, the time scale and the
  // display mode use the number itself.
  const bool on = value == 0;
  if (is(musicVolumeKey)) {
    if (auto* music = Quillmoor::Audio::MusicManager::Instance()) music->SetVolume(value);
  } else if (is(sfxVolumeKey)) {
    if (auto* sfx = Quillmoor::Audio::Audio3DManager::Instance()) sfx->SetVolume(value);
  } else if (is(battleTimeScaleKey)) {
    // A value of 0 would give a time scale of 0; the floor keeps it at 0.01.
    Game::Scene::Battle::StateBattle::SetBattleTimeScale(std::max(battleTimeScaleMultiplier * value, 0.01f));
  } else if (is(displayModeKey)) {
    ApplyDisplayMode(value);
  } else if (is(bossScreenEffectKey)) {
    // Raises the applied message, on which a boss on the board shows or drops its effect.
    Quillmoor::UserSetting::ApplyBossScreenEffect(on);
  } else if (is(viewSwitchKey)) {
    Quillmoor::UserSetting::SetViewSwitchEnabled(on);
  } else if (is(ClickTypeKey)) {
    Quillmoor::UserSetting::SetUseMobileClickType(on);
  } else if (is(FlipCardKey)) {
    Quillmoor::UserSetting::SetNeedFlipCard(on);
  }
}

void GameSettingBinder::ApplyDisplayMode(int value) {
  if (engine::Screen::IsMobilePlatform()) return;
  const glm::ivec2 screen = engine::Screen::CurrentResolution();
  // 1 is full screen at the current resolution; any other value gives a window.
  if (value == 1) {
    engine::Screen::SetResolution(screen.x, screen.y, true);
    return;
  }
  const glm::ivec2 window = GetWindowedResolution(screen);
  engine::Screen::SetResolution(window.x, window.y, false);
}

// Sizes the window from the screen's width first and goes by the height if the result is too tall.
// Taking a scale of 0.8, an aspect of 16:9 and small minimums as an example, a 2560x1080 screen
// gives 2048x1152; 1152 exceeds 1080 * 0.8 = 864, so the height becomes 864 and the width 1536.
glm::ivec2 GameSettingBinder::GetWindowedResolution(glm::ivec2 screen) {
  int w = std::max(RoundHalfEven(static_cast<float>(screen.x) * WindowedScale), MinWindowWidth);
  int h = RoundHalfEven(static_cast<float>(w) / WindowAspect);
  if (static_cast<float>(screen.y) * WindowedScale < static_cast<float>(h)) {
    h = std::max(RoundHalfEven(static_cast<float>(screen.y) * WindowedScale), MinWindowHeight);
    w = RoundHalfEven(static_cast<float>(h) * WindowAspect);
  }
  // The minimum is tested first and wins over the screen size, so a screen smaller than the
  // minimum still gets a window of the minimum size. std::clamp would not do here: its behaviour
  // is undefined when the lower bound is above the upper one.
  return {w < MinWindowWidth ? MinWindowWidth : std::min(w, screen.x),
          h < MinWindowHeight ? MinWindowHeight : std::min(h, screen.y)};
}

}  // namespace Game::UI
