#include "ui/CardTweenPanel.h"

#include "ui/BattleHudSupport.h"

namespace hudtests {
namespace {

TEST_F(BattleHudTest, TheShuffleFlightLastsItsFlightTimePlusTheStaggerOfTheShownCards) {
  auto* panel = Make<Game::UI::CardTweenPanel>("CardTweenPanel");
  const std::pair<int, float> cases[] = {{7, 0.66f}, {20, 1.05f}, {1, 0.48f}};
  for (auto [count, seconds] : cases) {
    SCOPED_TRACE(count);
    const double start = engine::Time::time;
    auto flying = panel->StartCoroutine(panel->CardShuffleFlyTweenRoutine(Bare(count), {750, 30}, {30, 30}, 0.48f, 0.2f,
                                                                         1.0f, 0.2f));
    EXPECT_EQ(panel->ActiveFlightCount(), count);
    while (flying.IsRunning()) Step();
    EXPECT_NEAR(engine::Time::time - start, seconds, kFrame + 1e-4);
    StepFrames(2);
    EXPECT_EQ(panel->ActiveFlightCount(), 0) << "every back has landed";
  }
  auto none = panel->StartCoroutine(panel->CardShuffleFlyTweenRoutine({}, {0, 0}, {1, 1}, 0.48f, 0.2f, 1.0f, 0.2f));
  EXPECT_FALSE(none.IsRunning());
}

TEST_F(BattleHudTest, ACardFlightLandsAfterItsDelayAndAQuarterPastOneSecond) {
  auto* panel = Make<Game::UI::CardTweenPanel>("CardTweenPanel");
  panel->CardEnterPileTween(Bare(), glm::vec2(650, 150), Game::UI::CardTweenPanel::DiscardPilePos, 0.5f);
  EXPECT_EQ(panel->ActiveFlightCount(), 1);
  StepSeconds(0.5f + 1.25f - 0.1f);
  EXPECT_EQ(panel->ActiveFlightCount(), 1);
  StepSeconds(0.15f);
  Step();
  EXPECT_EQ(panel->ActiveFlightCount(), 0);

  panel->CardEnterPileTween(std::vector<CardPtr>{Bare(), nullptr, Bare()}, Game::UI::CardTweenPanel::DrawPilePos);
  EXPECT_EQ(panel->ActiveFlightCount(), 2) << "only cards fly";
  StepSeconds(1.0f + 1.25f + 0.05f);
  Step();
  EXPECT_EQ(panel->ActiveFlightCount(), 0);
}

TEST_F(BattleHudTest, ListFlightsStartFromARowAroundThePanelCentre) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < 3; ++i) points.push_back(Game::UI::CardTweenPanel::GetStartPosByCount(i, 3, {400, 230}));
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[1], glm::vec2(400, 230));
  EXPECT_FLOAT_EQ(points[0].x + points[2].x, 800.0f);
}

}  // namespace
}  // namespace hudtests
