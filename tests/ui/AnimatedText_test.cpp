/*
 * Changes the string of an animated text on the manual clock and checks its flash count, colour
 * and scale at chosen moments. The moments are measured from the first change, so the steps within
 * a case add up and their order matters.
 */
#include "ui/AnimatedText.h"

#include "support/LogCapture.h"
#include "ui/BattleHudSupport.h"

namespace hudtests {
namespace {

TEST_F(BattleHudTest, AnAnimatedTextFlashesOnlyWhenItsTextChanges) {
  auto* counter = Make<Game::UI::AnimatedText>("SunCountText");
  counter->text = counter->gameObject()->AddComponent<engine::ui::Text>();
  counter->ChangeText("2/1");
  counter->ChangeText("2/1");
  EXPECT_EQ(counter->FlashCount(), 1);
  EXPECT_EQ(counter->text->text(), "2/1");
  // 0.15 s is past the cool-down, while the 0.05 s of the next case falls within it.
  StepSeconds(0.15f);
  counter->ChangeText("0/1");
  EXPECT_EQ(counter->FlashCount(), 2);
  StepSeconds(0.5f);
  EXPECT_NEAR(counter->transform().localScale().x, 1.0f, 1e-4);
}

TEST_F(BattleHudTest, ChangesWithinTheCoolDownFlashOnceAndTheColourComesBack) {
  auto* counter = Make<Game::UI::AnimatedText>("PileCount");
  counter->text = counter->gameObject()->AddComponent<engine::ui::Text>();
  counter->text->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
  counter->FlashColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
  Step();
  counter->ChangeText("5");
  StepSeconds(0.05f);
  counter->ChangeText("6");
  EXPECT_EQ(counter->FlashCount(), 1) << "0.05 s apart";
  EXPECT_EQ(counter->text->text(), "6") << "the text still changes";
  // This makes 0.15 s since the flash began, when colour and scale are still held; the next wait
  // makes 0.45 s, when both are back.
  StepSeconds(0.1f);
  EXPECT_NEAR(counter->text->color().r, 1.0f, 0.05f) << "held in the flash colour";
  EXPECT_NEAR(counter->transform().localScale().x, Game::UI::AnimatedText::FlashScale, 1e-3);
  StepSeconds(0.3f);
  EXPECT_NEAR(counter->text->color().r, 0.2f, 1e-3);
  EXPECT_NEAR(counter->transform().localScale().x, 1.0f, 1e-3);
}

TEST_F(BattleHudTest, AnAnimatedTextWithoutATextSaysSoAndIgnoresChanges) {
  // Must be alive before the component is made, since earlier lines are not collected.
  testsupport::LogCapture log;
  auto* counter = Make<Game::UI::AnimatedText>("Bare");
  Step();
  EXPECT_TRUE(log.Contains("找不到Text"));
  counter->ChangeText("1");
  EXPECT_EQ(counter->FlashCount(), 0);
}

}  // namespace
}  // namespace hudtests
