/*
 * Checks how integer settings travel from the binder into the settings store and on into the
 * static game state that battles, input and the screen read. The fixture fills in the bindings
 * while the object is still inactive, because starting the binder applies a value for each of
 * them. The tests then change values through SetIntValue and look at the statics, at the store
 * keys that begin with game_setting_, and at the listeners. The window size is worked out from the
 * screen alone, so its test needs no fixture.
 */
#include "ui/settings/GameSettingBinder.h"

#include <gtest/gtest.h>

#include "battle/states/StateBattle.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/SettingsStore.h"
#include "framework/UserSetting.h"
#include "support/EngineFixture.h"

namespace {

using Game::UI::GameSettingBinder;

class GameSettingBinderTest : public testsupport::EngineTest {
 protected:
  // A binder with the game's bindings, as a scene makes it.
  GameSettingBinder* MakeBinder() {
    engine::GameObject* object = engine::GameObject::Create("GameSettingBinder");
    // Inactive until the bindings are assigned, so that the start, run by the Step below, finds
    // them and can apply them.
    object->SetActive(false);
    auto* binder = object->AddComponent<GameSettingBinder>();
    binder->intSettings = GameSettingBinder::DefaultBindings();
    object->SetActive(true);
    Step();
    return binder;
  }
};

TEST(GameSettingBinderWindow, TheWindowedSizeFollowsTheScreen) {
  struct Row {
    glm::ivec2 screen, window;
  };
  // The rows fit one rule: the largest 16:9 size within 80 percent of the screen, raised to at
  // least 960 x 540, then cut to the screen. 3440 x 1440 allows a height of 1152 and so a width of
  // 2048; 1024 x 768 would give a width of 819 and is raised to 960; 800 x 600 is raised too, then
  // loses width again.
  const Row rows[] = {
      {{1280, 720}, {1024, 576}},  {{1920, 1080}, {1536, 864}}, {{3440, 1440}, {2048, 1152}},
      {{1024, 768}, {960, 540}},   {{800, 600}, {800, 540}},    {{2560, 1600}, {2048, 1152}},
      {{640, 480}, {640, 480}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(GameSettingBinder::GetWindowedResolution(row.screen), row.window)
        << row.screen.x << " x " << row.screen.y;
}

TEST_F(GameSettingBinderTest, EachStoredValueTakesEffect) {
  using Game::Scene::Battle::StateBattle;
  using Quillmoor::UserSetting;
  struct Row {
    const char* key;
    int value;
    std::function<bool()> holds;
  };
  // The time scale is stored in tenths, so 25 means 2.5, and 0 becomes 0.01 so that the battle
  // never quite stops. For the switches 0 means on and the other values tried mean off.
  const Row rows[] = {
      {"battle_time_scale", 0, [] { return StateBattle::BattleTimeScale == 0.01f; }},
      {"battle_time_scale", 10, [] { return std::abs(StateBattle::BattleTimeScale - 1.0f) < 1e-5f; }},
      {"battle_time_scale", 25, [] { return std::abs(StateBattle::BattleTimeScale - 2.5f) < 1e-5f; }},
      {"boss_screen_effect", 0, [] { return UserSetting::BossScreenEffectEnabled(); }},
      {"boss_screen_effect", 1, [] { return !UserSetting::BossScreenEffectEnabled(); }},
      {"boss_screen_effect", 2, [] { return !UserSetting::BossScreenEffectEnabled(); }},
      {"view_switch", 0, [] { return UserSetting::ViewSwitchEnabled(); }},
      {"view_switch", 1, [] { return !UserSetting::ViewSwitchEnabled(); }},
      {"click_type", 0, [] { return UserSetting::UseMobileClickType(); }},
      {"click_type", 1, [] { return !UserSetting::UseMobileClickType(); }},
      {"need_flip_card", 0, [] { return UserSetting::NeedFlipCard(); }},
      {"need_flip_card", 3, [] { return !UserSetting::NeedFlipCard(); }},
      {"display_mode", 1, [] { return engine::Screen::FullScreen() && engine::Screen::WindowSize() == glm::ivec2(1920, 1080); }},
      {"display_mode", 0, [] { return !engine::Screen::FullScreen() && engine::Screen::WindowSize() == glm::ivec2(1536, 864); }},
  };
  // Both display_mode rows follow from this size: full screen takes it whole, the window 80
  // percent of it, 1536 x 864.
  engine::Screen::SetCurrentResolutionForTests({1920, 1080});
  GameSettingBinder* binder = MakeBinder();
  for (const Row& row : rows) {
    binder->SetIntValue(row.key, row.value);
    EXPECT_TRUE(row.holds()) << row.key << " = " << row.value;
  }
}

TEST_F(GameSettingBinderTest, OneChangeWritesEveryKnownKeyAndARestartReadsThemBack) {
  GameSettingBinder* binder = MakeBinder();
  // Starting applies the defaults without storing them.
  for (const auto& binding : binder->intSettings)
    EXPECT_FALSE(engine::SettingsStore::HasKey("game_setting_" + binding.KeyID)) << binding.KeyID;
  binder->SetIntValue("music_volume", 3);
  for (const auto& binding : binder->intSettings)
    EXPECT_TRUE(engine::SettingsStore::HasKey("game_setting_" + binding.KeyID)) << binding.KeyID;
  binder->SetIntValue("view_switch", 1);
  binder->SetIntValue("battle_time_scale", 20);

  // The program ends: the object goes, the store forgets what it held in memory.
  engine::Destroy(binder->gameObject());
  Step();
  // The statics outlive the binder. They are set to the opposite of what was stored, or the checks
  // after the restart would pass on leftovers.
  Quillmoor::UserSetting::SetViewSwitchEnabled(true);
  Game::Scene::Battle::StateBattle::SetBattleTimeScale(1.0f);
  engine::SettingsStore::Reload();

  GameSettingBinder* again = MakeBinder();
  EXPECT_EQ(again->GetIntValue("music_volume"), 3);
  EXPECT_EQ(again->GetIntValue("battle_time_scale"), 20);
  EXPECT_FALSE(Quillmoor::UserSetting::ViewSwitchEnabled()) << "applied when the binder starts";
  EXPECT_FLOAT_EQ(Game::Scene::Battle::StateBattle::BattleTimeScale, 2.0f);
}

TEST_F(GameSettingBinderTest, DefaultsBeforeAnythingIsStored) {
  for (bool phone : {true, false}) {
    // Set before the binder is made, since the default click type depends on the platform and is
    // applied at the start.
    engine::Screen::SetMobilePlatformForTests(phone);
    GameSettingBinder* binder = MakeBinder();
    EXPECT_EQ(binder->GetIntValue("click_type"), phone ? 0 : 1);
    EXPECT_EQ(Quillmoor::UserSetting::UseMobileClickType(), phone);
    EXPECT_EQ(binder->GetIntValue("unknown_key"), 0) << "no binding, no default";
    EXPECT_EQ(binder->GetIntValue(""), 0);
    engine::Destroy(binder->gameObject());
    Step();
  }
}

TEST_F(GameSettingBinderTest, AnAppliedValueReachesTheBindingsListenersAndAResetRestoresDefaults) {
  // Not made with MakeBinder: the listener has to be added after the bindings are assigned and
  // before the start applies the first value.
  engine::GameObject* object = engine::GameObject::Create("GameSettingBinder");
  object->SetActive(false);
  auto* binder = object->AddComponent<GameSettingBinder>();
  binder->intSettings = GameSettingBinder::DefaultBindings();
  std::vector<int> heard;
  binder->intSettings[0].OnValueApplied.AddListener([&heard](int value) { heard.push_back(value); });
  object->SetActive(true);
  Step();
  binder->SetIntValue("music_volume", 2);
  binder->ResetToDefault();
  // The default 7 at the start, the 2 set by hand, and 7 again from the reset, which also writes
  // the store.
  EXPECT_EQ(heard, (std::vector<int>{7, 2, 7}));
  EXPECT_EQ(engine::SettingsStore::GetInt("game_setting_music_volume"), 7);
}

}  // namespace
