/*
 * Checks the coin shower shown when the player gains money, from the arithmetic to the flight. An
 * amount first becomes a coin count, and amount and count together give the emission time and the
 * gap between coins. The gain handler launches the first coin itself and lets the rest follow as
 * time is stepped. The curve each coin flies along is a static function, so it is tested with
 * plain numbers and no scene.
 */
#include "ui/display/MoneyTweenAnimation.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using Game::UI::MoneyTweenAnimation;

class MoneyTweenAnimationTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    engine::ui::EnsureRect(canvas)->SetSizeDelta({1920, 1080});
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* object = engine::GameObject::Create("Shower", &canvas->transform());
    // The object stays inactive until both anchors are assigned, so the shower is first enabled
    // with its start and target in place.
    object->SetActive(false);
    shower = object->AddComponent<MoneyTweenAnimation>();
    auto anchor = [&](const char* name, glm::vec2 at) {
      auto* rect = engine::ui::EnsureRect(engine::GameObject::Create(name, &canvas->transform()));
      rect->SetAnchoredPosition(at);
      return rect;
    };
    shower->flyStartPos = anchor("Start", {0, 0});
    shower->flyTargetPos = anchor("Target", {-800, 450});
    object->SetActive(true);
  }
  MoneyTweenAnimation* shower = nullptr;
};

TEST_F(MoneyTweenAnimationTest, TheCoinsOfAGainAndTheirPace) {
  struct Row {
    int amount, coins;
  };
  // Up to 6 there is one coin for each unit of money; beyond that the count follows its own curve,
  // so 7 gives 8 coins and 100 gives 30. 1000 and 1000000 both give 40, the ceiling.
  for (const Row& row : {Row{0, 0}, Row{1, 1}, Row{5, 5}, Row{6, 6}, Row{7, 8}, Row{100, 30}, Row{1000, 40},
                         Row{1000000, 40}})
    EXPECT_EQ(shower->VisualCoinCount(row.amount), row.coins) << row.amount;
  EXPECT_NEAR(shower->EmissionDuration(100, 30), 1.269f, 0.001f);
  // The time is shared among the gaps, not the coins: 30 coins have 29 gaps, and 1.269 / 29 is
  // about 0.04376. A single coin has no gap, hence the 0 below.
  EXPECT_NEAR(shower->EmissionInterval(100, 30), 0.04376f, 0.0001f);
  EXPECT_FLOAT_EQ(shower->EmissionInterval(1, 1), 0.0f);
  // Many coins in a short time: never closer together than the emit interval.
  EXPECT_GE(shower->EmissionInterval(2, 2), shower->emitInterval);
}

TEST_F(MoneyTweenAnimationTest, AGainFliesItsCoinsToTheCounterAndGivesThemBack) {
  auto message = std::make_shared<EventDefine_Game::OnPlayerGainMoney>();
  message->Money = 100;
  engine::Routine routine = shower->OnMoneyGained(message.get());
  EXPECT_TRUE(routine.IsEmpty()) << "the gain does not wait for the shower";
  EXPECT_EQ(shower->CoinsLaunched(), 1) << "the first coin leaves at once";
  StepSeconds(0.5f);
  // With a gap of about 0.044 s, roughly a dozen coins are out after half a second, well inside
  // the two bounds.
  const int early = shower->CoinsLaunched();
  EXPECT_GT(early, 5);
  EXPECT_LT(early, 30);
  StepSeconds(1.0f);
  EXPECT_EQ(shower->CoinsLaunched(), 30);
  StepSeconds(1.5f);
  int flying = 0;
  for (auto* coin : shower->gameObject()->GetComponentsInChildren<MoneyTweenAnimation::CoinFlyItem>()) (void)coin, ++flying;
  EXPECT_EQ(flying, 0) << "every coin landed and went back to the pool";

  // A gain of 0 maps to 0 coins. CoinsLaunched is a running total that landing coins do not lower,
  // so it has to stay at 30.
  message->Money = 0;
  (void)shower->OnMoneyGained(message.get());
  EXPECT_EQ(shower->CoinsLaunched(), 30);
}

TEST(CoinFlight, TheCurveRunsFromStartToEndOverItsArc) {
  MoneyTweenAnimation::CoinFlyItem::Flight flight;
  flight.start = {0, 0};
  flight.end = {100, 0};
  flight.arcHeight = 80;
  EXPECT_EQ(MoneyTweenAnimation::CoinFlyItem::CurvePoint(flight, 0.0f), flight.start);
  EXPECT_EQ(MoneyTweenAnimation::CoinFlyItem::CurvePoint(flight, 1.0f), flight.end);
  EXPECT_GT(MoneyTweenAnimation::CoinFlyItem::CurvePoint(flight, 0.5f).y, 40.0f) << "it rises on the way";
  // With start and end equal there is no direction to set the arc against. Normalising a zero
  // vector would give NaN, which fails this comparison.
  flight.end = flight.start;
  EXPECT_GT(MoneyTweenAnimation::CoinFlyItem::CurvePoint(flight, 0.5f).y, 0.0f) << "no direction: up";
}

}  // namespace
