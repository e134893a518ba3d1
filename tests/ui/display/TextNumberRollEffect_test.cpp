/*
 * Checks the effect that counts a text up or down to a new number. SetValue takes its starting
 * point from the text on display, picks a colour by direction and a duration by distance, and then
 * rewrites the text as time is stepped. When the roll ends, the exact target, white and the
 * resting scale must be back. If there is no distance to cover or no number to start from, the new
 * text appears at once.
 */
#include "ui/display/TextNumberRollEffect.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using Game::UI::TextNumberRollEffect;

class TextNumberRollEffectTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* object = engine::GameObject::Create("Counter");
    text = object->AddComponent<engine::ui::Text>();
    roll = object->AddComponent<TextNumberRollEffect>();
  }
  // Compares each channel within 1e-4, since colours are floats.
  static bool Same(const engine::Color& a, const engine::Color& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }
  engine::ui::Text* text = nullptr;
  TextNumberRollEffect* roll = nullptr;
};

TEST_F(TextNumberRollEffectTest, ARollTakesItsTimeInTheColourOfItsDirection) {
  struct Row {
    int from, to;
    float seconds;
    engine::Color colour;
  };
  const Row rows[] = {
      {10, 110, 2.0f, TextNumberRollEffect::RiseColor},
      {110, 10, 2.0f, TextNumberRollEffect::FallColor},
      {0, 25, 0.5f, TextNumberRollEffect::RiseColor},
  };
  for (const Row& row : rows) {
    // Writing the text first sets where the roll starts, so a row does not depend on where the row
    // before it ended.
    text->SetText(std::to_string(row.from));
    roll->SetValue(row.to);
    EXPECT_TRUE(Same(text->color(), row.colour)) << row.from << " to " << row.to;
    StepSeconds(row.seconds * 0.5f);
    const int halfway = std::stoi(text->text());
    // The tolerance is a tenth of the distance plus one: 60 give or take 11 for 10 to 110, and 12
    // give or take 3.5 for 0 to 25, whose midpoint is rounded down.
    EXPECT_NEAR(halfway, (row.from + row.to) / 2, std::abs(row.to - row.from) * 0.1 + 1) << "the curve is symmetric";
    EXPECT_TRUE(roll->IsRolling());
    // The end is bracketed by 0.05 s on each side: a two-second roll still runs at 1.95 s and is
    // over at 2.05 s.
    StepSeconds(row.seconds * 0.5f - 0.05f);
    EXPECT_TRUE(roll->IsRolling()) << "not done before its time";
    StepSeconds(0.1f);
    EXPECT_FALSE(roll->IsRolling());
    EXPECT_EQ(text->text(), std::to_string(row.to));
    EXPECT_TRUE(Same(text->color(), engine::Color(1, 1, 1, 1)));
    // The scale gets a little longer than the number to settle.
    StepSeconds(0.3f);
    EXPECT_NEAR(roll->transform().localScale().x, 1.0f, 1e-4) << "back to its resting size";
  }
}

TEST_F(TextNumberRollEffectTest, ItEndsOnTheLastValueGivenEvenWhenARollIsShowingIt) {
  text->SetText("0");
  roll->SetValue(100);
  StepSeconds(0.5f);
  const int shown = std::stoi(text->text());
  ASSERT_GT(shown, 0);
  ASSERT_LT(shown, 100);
  // The player spends back to what the roll shows right now.
  roll->SetValue(shown);
  StepSeconds(3.0f);
  EXPECT_EQ(text->text(), std::to_string(shown));
  EXPECT_EQ(roll->currentValue, shown);

  roll->SetValue(40);
  StepSeconds(0.1f);
  // This lands 0.1 s into the roll to 40, which must be dropped and not finish later over the 10.
  roll->SetValue(10);
  StepSeconds(3.0f);
  EXPECT_EQ(text->text(), "10");
}

TEST_F(TextNumberRollEffectTest, MaximumsAndTextsThatAreNoNumber) {
  text->SetText("30/50");
  // Only the number before the slash is compared, so 30 to 30 has nothing to roll although the
  // maximum changes from 50 to 60.
  roll->SetValue(30, 60);
  EXPECT_EQ(text->text(), "30/60") << "the same value shows at once";
  EXPECT_FALSE(roll->IsRolling());
  roll->SetValue(20, 60);
  EXPECT_TRUE(roll->IsRolling());
  EXPECT_TRUE(Same(text->color(), TextNumberRollEffect::FallColor));
  StepSeconds(0.5f);
  EXPECT_EQ(text->text(), "20/60");

  text->SetText("abc");
  roll->SetValue(5);
  EXPECT_EQ(text->text(), "5");
  EXPECT_FALSE(roll->IsRolling());
}

}  // namespace
