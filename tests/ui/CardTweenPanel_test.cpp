/*
 * Sends card copies flying between piles and checks how long they take, where they start, how many
 * random numbers they use and when copies and trails are gone. A flight counts as active from the
 * call that starts it, so the cases read the count at once, step the clock and read it again. The
 * start points, control points and total duration come from static functions that are checked
 * without flying anything.
 */
#include "ui/CardTweenPanel.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "ui/BattleHudSupport.h"
#include "ui/UIOverlayTrail.h"

namespace hudtests {
namespace {

TEST_F(BattleHudTest, TheShuffleFlightLastsItsFlightTimePlusTheStaggerOfTheShownCards) {
  auto* panel = Make<Game::UI::CardTweenPanel>("CardTweenPanel");
  // Each card after the first adds 0.03 s to the flight time of 0.48 s: 7 cards give 0.48 + 6 *
  // 0.03 = 0.66, 20 give 0.48 + 19 * 0.03 = 1.05, and a single card adds nothing.
  const std::pair<int, float> cases[] = {{7, 0.66f}, {20, 1.05f}, {1, 0.48f}};
  for (auto [count, seconds] : cases) {
    SCOPED_TRACE(count);
    const double start = engine::Time::time;
    auto flying = panel->StartCoroutine(
        panel->CardShuffleFlyTweenRoutine(Bare(count), {750, 30}, {30, 30}, 0.48f, 0.2f, 1.0f, 0.2f));
    // No frame has passed yet, so the copies are all counted from the start, including those whose
    // departure is staggered.
    EXPECT_EQ(panel->ActiveFlightCount(), count);
    while (flying.IsRunning()) Step();
    // The end is only noticed on a whole frame, hence the tolerance of one frame.
    EXPECT_NEAR(engine::Time::time - start, seconds, kFrame + 1e-4);
    StepFrames(2);
    EXPECT_EQ(panel->ActiveFlightCount(), 0) << "every back has landed";
  }
  // With no cards the routine ends inside StartCoroutine, without waiting for a frame.
  auto none = panel->StartCoroutine(panel->CardShuffleFlyTweenRoutine({}, {0, 0}, {1, 1}, 0.48f, 0.2f, 1.0f, 0.2f));
  EXPECT_FALSE(none.IsRunning());
}

TEST_F(BattleHudTest, ACardFlightLandsAfterItsDelayAndAQuarterPastOneSecond) {
  auto* panel = Make<Game::UI::CardTweenPanel>("CardTweenPanel");
  panel->CardEnterPileTween(Bare(), glm::vec2(650, 150), Game::UI::CardTweenPanel::DiscardPilePos, 0.5f);
  EXPECT_EQ(panel->ActiveFlightCount(), 1);
  // Landing is due at 0.5 + 1.25 = 1.75 s; the checks fall at about 1.65 s and just after 1.8 s,
  // one on each side.
  StepSeconds(0.5f + 1.25f - 0.1f);
  EXPECT_EQ(panel->ActiveFlightCount(), 1);
  StepSeconds(0.15f);
  Step();
  EXPECT_EQ(panel->ActiveFlightCount(), 0);

  panel->CardEnterPileTween(std::vector<CardPtr>{Bare(), nullptr, Bare()}, Game::UI::CardTweenPanel::DrawPilePos);
  EXPECT_EQ(panel->ActiveFlightCount(), 2) << "only cards fly";
  // No delay is passed to this overload, so the wait leaves room for a delay of up to one second
  // before the 1.25 s flight.
  StepSeconds(1.0f + 1.25f + 0.05f);
  Step();
  EXPECT_EQ(panel->ActiveFlightCount(), 0);
}

TEST_F(BattleHudTest, ListFlightsStartFromARowAroundThePanelCentre) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < 3; ++i) points.push_back(Game::UI::CardTweenPanel::GetStartPosByCount(i, 3, {400, 230}));
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[1], glm::vec2(400, 230));
  // The outer points mirror each other, so their x values add up to twice the centre's 400.
  EXPECT_FLOAT_EQ(points[0].x + points[2].x, 800.0f);
}

}  // namespace
}  // namespace hudtests

namespace hudtests {
namespace {

using Game::UI::CardTweenPanel;

TEST_F(BattleHudTest, EveryFlightDrawsElevenNumbersAndStaysInsideItsBounds) {
  auto* panel = Make<CardTweenPanel>("CardTweenPanel");
  engine::Random::InitState(7);
  const uint64_t before = engine::Random::DrawCount();
  panel->CardEnterPileTween(Bare(), glm::vec2(650, 150), CardTweenPanel::DiscardPilePos, 0.0f);
  EXPECT_EQ(engine::Random::DrawCount() - before, static_cast<uint64_t>(CardTweenPanel::DrawsPerFlight));
  auto shuffle = panel->StartCoroutine(panel->CardShuffleFlyTweenRoutine(
      Bare(3), CardTweenPanel::DiscardPilePos, CardTweenPanel::DrawPilePos, 0.5f, 0.2f, 1.0f, 0.2f));
  // One pile flight and three shuffle flights make four. No frame has been stepped, so the
  // staggered copies have made their draws too.
  EXPECT_EQ(engine::Random::DrawCount() - before, 4u * CardTweenPanel::DrawsPerFlight);

  // Control points never leave the bounds, whatever the draws.
  for (int i = 0; i < 200; ++i) {
    // Both ends lie near the limit of 400 in y, so an upward offset of little more than 20 already
    // needs the clamp.
    const auto curve = CardTweenPanel::BuildCurve({30, 380}, {750, 390}, CardTweenPanel::EnterPileRanges,
                                                  panel->bezierControlClampMin, panel->bezierControlClampMax);
    for (glm::vec2 c : {curve.C1, curve.C2}) {
      EXPECT_GE(c.x, 0.0f);
      EXPECT_LE(c.y, 400.0f);
    }
  }
  EXPECT_EQ(CardTweenPanel::ClampControlPoint({-5, 420}, {0, 0}, {800, 400}), glm::vec2(0, 400));

  // A copy that would fly to where it stands goes at once, with no trail and no draws.
  StepSeconds(2.0f);
  // The two seconds before this let the earlier flights land, so the zero count below speaks for
  // the new copy alone.
  const uint64_t still = engine::Random::DrawCount();
  panel->CardEnterPileTween(Bare(), glm::vec2(100, 100), glm::vec2(100, 100), 0.0f);
  Step();
  EXPECT_EQ(panel->ActiveFlightCount(), 0);
  EXPECT_EQ(engine::Random::DrawCount(), still);
}

TEST_F(BattleHudTest, ARowOfFewCardsOrAScatterOfMany) {
  // Three cards stand 100 apart around the centre: 400 - 100 = 300 for the first and 400 + 100 =
  // 500 for the last.
  EXPECT_EQ(CardTweenPanel::GetStartPosByCount(0, 3, {400, 230}), glm::vec2(300, 230));
  EXPECT_EQ(CardTweenPanel::GetStartPosByCount(2, 3, {400, 230}), glm::vec2(500, 230));
  // Six cards are scattered instead, up to 200 to either side of the centre and 100 above or below
  // it, with the upper ends excluded.
  for (int i = 0; i < 6; ++i) {
    const glm::vec2 p = CardTweenPanel::GetStartPosByCount(i, 6, {400, 230});
    EXPECT_GE(p.x, 200.0f);
    EXPECT_LT(p.x, 600.0f);
    EXPECT_GE(p.y, 130.0f);
    EXPECT_LT(p.y, 330.0f);
  }
  EXPECT_FLOAT_EQ(CardTweenPanel::GetCardEnterPileTweenTotalDuration(0.5f), 1.75f);
}

TEST_F(BattleHudTest, ATrailFadesOutAndGoesOnceItsCopyHasLanded) {
  auto* panel = Make<CardTweenPanel>("CardTweenPanel");
  panel->CardEnterPileTween(Bare(), glm::vec2(650, 150), CardTweenPanel::DiscardPilePos, 0.0f);
  StepSeconds(0.8f);
  auto* trail = panel->gameObject()->GetComponentInChildren<Game::UI::UIOverlayTrail>();
  ASSERT_NE(trail, nullptr);
  EXPECT_GE(trail->points.size(), 2u);
  // At 60 frames a second 0.22 s is 13.2 frames, so no more than 13 points can be that recent.
  EXPECT_LE(trail->points.size(), 13u) << "only the last 0.22 s";
  std::vector<Game::UI::UIOverlayTrail::Vertex> vertices;
  std::vector<uint32_t> triangles;
  Game::UI::UIOverlayTrail::BuildMesh(trail->points, static_cast<float>(engine::Time::unscaledTime), trail->lifetime,
                                      trail->color(), vertices, triangles);
  // The mesh is made of separate quads, each with four vertices and two triangles, that is six
  // indices.
  EXPECT_EQ(vertices.size() % 4, 0u);
  EXPECT_EQ(triangles.size(), vertices.size() / 4 * 6);
  // This brings the time to 1.55 s: the copy lands at 1.25 s and its last trail points have
  // expired 0.22 s later, at about 1.47 s.
  StepSeconds(0.5f + 0.25f);
  EXPECT_EQ(panel->ActiveFlightCount(), 0);
  EXPECT_EQ(panel->gameObject()->GetComponentInChildren<Game::UI::UIOverlayTrail>(), nullptr) << "released and gone";
}

}  // namespace
}  // namespace hudtests
