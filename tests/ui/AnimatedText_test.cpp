#include "ui/AnimatedText.h"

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
  counter->ChangeText("0/1");
  EXPECT_EQ(counter->FlashCount(), 2);
  StepSeconds(0.3f);
  EXPECT_NEAR(counter->transform().localScale().x, 1.0f, 1e-4);
}

}  // namespace
}  // namespace hudtests
