// Vertical swipes turn the battle view: at least 80 screen pixels, more
// vertical than sideways, reported in the frame the finger lifts.
#include "battle/MobileBattleInput.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "support/EngineFixture.h"

namespace {

using Game::Scene::Battle::MobileBattleInput;

class MobileBattleInputTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MobileBattleInput::Reset();
  }
  // Touches down at the start, lifts at start + delta; what the lift frame reads.
  std::pair<bool, bool> Swipe(glm::vec2 start, glm::vec2 delta) {
    engine::Input::SetTouch({0, start, {0, 0}, engine::TouchPhase::Began});
    Step();
    const bool early = MobileBattleInput::Forward() || MobileBattleInput::BackWard();
    EXPECT_FALSE(early);
    engine::Input::SetTouch({0, start + delta, delta, engine::TouchPhase::Ended});
    Step();
    std::pair<bool, bool> read{MobileBattleInput::Forward(), MobileBattleInput::BackWard()};
    engine::Input::ClearTouches();
    Step();
    return read;
  }
};

TEST_F(MobileBattleInputTest, SwipeNeedsEightyPixelsMoreVerticalThanSideways) {
  struct Case {
    glm::vec2 delta;
    bool forward, backward;
  };
  const Case cases[] = {
      {{0, 79}, false, false},   {{30, 80}, true, false},  {{100, 100}, false, false},
      {{-20, -120}, false, true}, {{0, -79}, false, false},
  };
  for (const Case& c : cases) {
    auto [forward, backward] = Swipe({400, 300}, c.delta);
    EXPECT_EQ(forward, c.forward) << c.delta.x << "," << c.delta.y;
    EXPECT_EQ(backward, c.backward) << c.delta.x << "," << c.delta.y;
  }
}

TEST_F(MobileBattleInputTest, ForwardAndBackwardInOneFrameShareOneUpdate) {
  engine::Input::SetTouch({0, {10, 10}, {0, 0}, engine::TouchPhase::Began});
  Step();
  // The states read every frame; the touch is followed from the frame it began.
  EXPECT_FALSE(MobileBattleInput::Forward());
  engine::Input::SetTouch({0, {10, 200}, {0, 190}, engine::TouchPhase::Ended});
  Step();
  EXPECT_FALSE(MobileBattleInput::BackWard());
  EXPECT_TRUE(MobileBattleInput::Forward());
}

}  // namespace
