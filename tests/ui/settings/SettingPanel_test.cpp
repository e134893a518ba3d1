/*
 * Drives the settings window together with the binder behind it, the selectors inside it, the
 * settings store and the input handle. The binder adds itself and the panel under one root, and
 * the tests press the window's own buttons, then read the result from the binder and the store. An
 * open window holds the input handle and gives it back on closing, which is also why Escape does
 * nothing while another window holds it. The selector test works on bare objects and resets the
 * statics itself.
 */
#include "ui/settings/SettingPanel.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Button.h"
#include "framework/input/MyInput.h"
#include "framework/save/SaveUtils.h"
#include "support/EngineFixture.h"
#include "ui/settings/GameSettingBinder.h"
#include "ui/settings/SettingNumSelector.h"
#include "ui/settings/SettingTextSelector.h"

namespace {

using Game::UI::GameSettingBinder;
using Game::UI::SettingNumSelector;
using Game::UI::SettingPanel;
using Game::UI::SettingTextSelector;

class SettingPanelTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::GameObject::Create("Root");
    // The binder brings the panel with it, so the panel is taken from the binder; the Step lets
    // both start before the test body runs.
    binder = GameSettingBinder::AddToScene(*root);
    panel = binder->settingPanel.Get();
    Step();
  }
  // Returns the first selector of that type with the key, or null, so callers assert before they
  // use it.
  template <class Selector>
  Selector* Find(const std::string& key) {
    for (auto* selector : root->GetComponentsInChildren<Selector>(true))
      if (selector->KeyID == key) return selector;
    return nullptr;
  }
  engine::GameObject* root = nullptr;
  GameSettingBinder* binder = nullptr;
  SettingPanel* panel = nullptr;
};

TEST_F(SettingPanelTest, TheWindowShowsTheStoredValuesAndItsButtonsChangeThem) {
  // Set while the window is closed, so the 4 shown later must have been read from the binder.
  binder->SetIntValue("music_volume", 4);
  panel->OpenSetting();
  EXPECT_TRUE(panel->IsOpen());
  EXPECT_EQ(MyInput::CurrentHandleName, SettingPanel::HandleName);
  auto* music = Find<SettingNumSelector>("music_volume");
  ASSERT_TRUE(music);
  EXPECT_EQ(music->CurrentNum, 4);
  // One press is one step, from 4 to 5, and it reaches the binder and the store without any
  // confirmation.
  music->rightButton->Press();
  EXPECT_EQ(binder->GetIntValue("music_volume"), 5);
  EXPECT_EQ(engine::SettingsStore::GetInt("game_setting_music_volume"), 5);

  auto* flip = Find<SettingTextSelector>("need_flip_card");
  ASSERT_TRUE(flip);
  EXPECT_EQ(flip->GetCurrentOptionText(), "开");
  // Moves from the first option to the second, which is the last, so the right button has nowhere
  // left to go and hides.
  flip->rightButton->Press();
  EXPECT_EQ(flip->GetCurrentOptionText(), "关");
  EXPECT_FALSE(GameSettingBinder::NeedFlipCard());
  EXPECT_FALSE(flip->rightButton->gameObject()->activeSelf()) << "no option beyond the last";

  panel->CloseSetting();
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(SettingPanelTest, EscapeOpensTheWindowAndClosesItAgain) {
  engine::Input::TapKey(engine::KeyCode::Escape);
  Step();
  EXPECT_TRUE(panel->IsOpen());
  engine::Input::TapKey(engine::KeyCode::Escape);
  Step();
  EXPECT_FALSE(panel->IsOpen());
  // Not while another window holds the input.
  MyInput::Handle("confirm");
  engine::Input::TapKey(engine::KeyCode::Escape);
  Step();
  EXPECT_FALSE(panel->IsOpen());
}

TEST_F(SettingPanelTest, ReloadingWithoutASaveIsRefusedAndKeepsTheRun) {
  panel->OpenSetting();
  auto* reload = panel->SLbutton->GetComponent<engine::ui::Button>();
  EXPECT_FALSE(reload->interactable()) << "greyed without a save";
  // A Ref turns false once its object is destroyed, so it would show a reload that took the root
  // away. The three frames below give a delayed reload time to happen.
  engine::Ref<engine::GameObject> alive(root);
  panel->SL();
  StepFrames(3);
  EXPECT_TRUE(alive) << "the scene was not reloaded";
  EXPECT_TRUE(panel->IsOpen());
  ASSERT_TRUE(Quillmoor::SaveUtils::SaveText("saveName", "{}"));
  // The save appeared while the window was open, so it is opened afresh before the button is
  // checked again.
  panel->CloseSetting();
  panel->OpenSetting();
  EXPECT_TRUE(reload->interactable());
}

TEST(SettingSelectors, BoundsThatMakeNoRangeAndEmptyOptions) {
  testsupport::ResetStatics();
  engine::GameObject* object = engine::GameObject::Create("Selectors");
  auto* left = engine::GameObject::Create("Left", &object->transform())->AddComponent<engine::ui::Button>();
  auto* right = engine::GameObject::Create("Right", &object->transform())->AddComponent<engine::ui::Button>();
  auto* number = object->AddComponent<SettingNumSelector>();
  number->leftButton = left;
  number->rightButton = right;
  // A maximum below the minimum is lifted to it, which leaves the range 5 to 5, and a step of 0
  // becomes 1. The 9 is then clamped to 5, both buttons hide, and Increase has no room to move.
  number->MinNum = 5;
  number->MaxNum = 3;
  number->Step = 0;
  number->SetCurrentNum(9);
  EXPECT_EQ(number->MaxNum, 5);
  EXPECT_EQ(number->CurrentNum, 5);
  EXPECT_EQ(number->Step, 1);
  EXPECT_FALSE(left->gameObject()->activeSelf());
  EXPECT_FALSE(right->gameObject()->activeSelf());
  number->Increase();
  EXPECT_EQ(number->CurrentNum, 5);

  engine::GameObject* other = engine::GameObject::Create("Text");
  auto* text = other->AddComponent<SettingTextSelector>();
  // With no options the index falls back to 0 and the text is empty, so nothing is read past the
  // end of the list.
  text->SetCurrentIndex(3);
  EXPECT_EQ(text->CurrentIndex, 0);
  EXPECT_EQ(text->GetCurrentOptionText(), "");
  EXPECT_EQ(text->GetMaxIndex(), 0);
  testsupport::ResetStatics();
}

}  // namespace
