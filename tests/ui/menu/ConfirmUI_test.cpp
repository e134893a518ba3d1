/*
 * Checks the confirm window, its stand-alone button and the wave flag by pressing buttons and
 * reading the result. Opening the window takes the input handle; yes, cancel, or switching the
 * scene root off gives it back. The caller's action is stored until a button decides its fate, so
 * the tests count runs to catch an action that fires twice or outlives its question.
 */
#include "ui/menu/ConfirmUI.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/input/MyInput.h"
#include "support/EngineFixture.h"
#include "ui/display/WaveFlagUI.h"

namespace {

using Game::UI::ConfirmUI;

class ConfirmUITest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::GameObject::Create("Root");
    confirm = ConfirmUI::Build(*root);
    Step();
  }
  engine::GameObject* root = nullptr;
  ConfirmUI* confirm = nullptr;
};

TEST_F(ConfirmUITest, YesRunsTheActionThenClosesAndCancelRunsNothing) {
  std::vector<std::string> order;
  // The action records whether the window is still open when it runs, which pins the order: action
  // first, then closing.
  confirm->ShowConfirmWindow("是否开始新的游戏？", [&] {
    order.push_back(confirm->IsWindowOpen() ? "action while open" : "action after close");
  });
  EXPECT_EQ(MyInput::CurrentHandleName, ConfirmUI::HandleName);
  confirm->yesbutton->Press();
  EXPECT_EQ(order, (std::vector<std::string>{"action while open"}));
  EXPECT_FALSE(confirm->IsWindowOpen());
  EXPECT_TRUE(MyInput::IsEnabled());

  int cancelled = 0, asked = 0;
  confirm->ShowConfirmWindow("?", [&] { ++cancelled; });
  confirm->cancleButton->Press();
  EXPECT_TRUE(MyInput::IsEnabled());
  // A second question is asked after the cancelled one, so an old action left behind would show up
  // when yes is pressed.
  confirm->ShowConfirmWindow("?", [&] { ++asked; });
  confirm->yesbutton->Press();
  EXPECT_EQ(cancelled, 0) << "a cancelled question's action never runs";
  EXPECT_EQ(asked, 1);

  // Leaving the scene with the window open gives the handle back.
  confirm->ShowConfirmWindow("?", {});
  root->SetActive(false);
  EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(ConfirmUITest, TheStandAloneButtonRunsOnceAndHides) {
  int clicks = 0;
  confirm->ShowConfirmButton([&] { ++clicks; });
  EXPECT_TRUE(confirm->ConfirmButton->gameObject()->activeSelf());
  confirm->ConfirmButton->Press();
  // The second press finds the action already used up, so the count stays at 1.
  confirm->ConfirmButton->Press();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(confirm->ConfirmButton->gameObject()->activeSelf());
  confirm->ShowConfirmButton([&] { ++clicks; });
  // Hiding drops the action as well: a press on the hidden button leaves the count where it was.
  confirm->HideButton();
  confirm->ConfirmButton->Press();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ConfirmUITest, TheWaveFlagFillsWithTheWavesComeAndNamesTheLast) {
  engine::GameObject* object = engine::GameObject::Create("WaveFlag");
  auto* flag = object->AddComponent<Game::UI::WaveFlagUI>();
  flag->text = object->AddComponent<engine::ui::Text>();
  // The first number is the waves still to come, so 3 of 4 fills (4 - 3) / 4 = 0.25 and 0 of 4
  // fills the whole bar. The text changes at once, while the slider needs the time stepped below
  // to arrive.
  flag->SetProcess(3, 4);
  EXPECT_EQ(flag->text->text(), "剩余 3 波");
  StepSeconds(0.45f);
  EXPECT_NEAR(flag->SliderValue(), 0.25f, 1e-3);
  flag->SetProcess(0, 4);
  EXPECT_EQ(flag->text->text(), "最后一波");
  StepSeconds(0.45f);
  EXPECT_NEAR(flag->SliderValue(), 1.0f, 1e-3);
}

}  // namespace
