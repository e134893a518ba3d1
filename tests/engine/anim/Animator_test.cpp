/*
 * Plays two small clips on one object and checks what an Animator hands to its bound callbacks.
 * The fixture adds the states, binds "lift" and "glow" to its own fields and collects the names of
 * ended states. A test then plays or fades a state, steps the engine by fixed amounts of time and
 * compares those fields with values worked out from the clips' keys.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::anim;

namespace {

class AnimatorTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    animator = GameObject::Create("card")->AddComponent<Animator>();
    // "Idle" holds the lift at 0; "OnPointerEnter" raises it to 1 over 0.5 s and holds.
    animator->AddState("Idle", AnimationClip(1.0f, true).AddFloat("lift", {{0.0f, 0.0f}, {1.0f, 0.0f}}));
    animator->AddState("OnPointerEnter", AnimationClip(0.5f, false)
                                             .AddFloat("lift", {{0.0f, 0.0f}, {0.5f, 1.0f}})
                                             .AddColor("glow", {{0.0f, glm::vec4(0.0f)}, {0.5f, glm::vec4(1.0f)}}));
    animator->BindFloat("lift", [this](float v) { lift = v; });
    animator->BindColor("glow", [this](const glm::vec4& v) { glow = v; });
    animator->SetStateEndListener([this](const std::string& state) { ended.push_back(state); });
    Step(0.1f);
  }
  Animator* animator = nullptr;
  // Starts outside the clips' 0 to 1 range, so a reading of 0 proves that the callback ran.
  float lift = -1.0f;
  glm::vec4 glow{-1.0f};
  std::vector<std::string> ended;
};

TEST_F(AnimatorTest, PlayShowsTheStateAndReportsItsEndOnce) {
  ASSERT_TRUE(animator->Play("OnPointerEnter"));
  EXPECT_FLOAT_EQ(lift, 0.0f);  // shown at once
  Step(0.25f);
  EXPECT_NEAR(lift, 0.5f, 1e-4f);
  EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);
  Step(0.25f);
  // Goes on to 0.75 s, past the 0.5 s clip, to show that the last key is held and the end is not
  // reported a second time.
  Step(0.25f);
  EXPECT_FLOAT_EQ(lift, 1.0f);
  EXPECT_EQ(glow, glm::vec4(1.0f));
  EXPECT_TRUE(animator->IsStateFinished());
  EXPECT_EQ(ended, std::vector<std::string>{"OnPointerEnter"});
  EXPECT_EQ(animator->CurrentState(), "OnPointerEnter");
}

TEST_F(AnimatorTest, LoopingStatesNeverEnd) {
  animator->Play("Idle");
  StepFrames(30, 0.1f);
  EXPECT_FALSE(animator->IsStateFinished());
  EXPECT_TRUE(ended.empty());
  // 30 frames of 0.1 s over a 1 s clip: normalized time counts whole loops and does not wrap back
  // to 0.
  EXPECT_NEAR(animator->NormalizedTime(), 3.0f, 1e-3f);
}

TEST_F(AnimatorTest, CrossFadeBlendsIntoTheNewState) {
  animator->Play("OnPointerEnter");
  StepFrames(6, 0.1f);  // held at 1
  // A tenth of "Idle"'s length: 0.1 s.
  ASSERT_TRUE(animator->CrossFade("Idle", 0.1f));
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->CurrentState(), "Idle");
  Step(0.05f);
  // Half of the 0.1 s fade: 0.5 * 1 (held) + 0.5 * 0 (idle).
  EXPECT_NEAR(lift, 0.5f, 1e-4f);
  Step(0.05f);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_FLOAT_EQ(lift, 0.0f);

  // The length is in seconds here. As a fraction of the 0.5 s clip, 0.2 would give a 0.1 s fade,
  // already over at the next check.
  ASSERT_TRUE(animator->CrossFadeInFixedTime("OnPointerEnter", 0.2f));
  Step(0.1f);
  // Half way through the fade from 0 (idle) to the new state's 0.2 (at 0.1 s in).
  EXPECT_NEAR(lift, 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndChangesNothing) {
  testsupport::LogCapture log;
  animator->Play("Idle");
  EXPECT_FALSE(animator->Play("Fire"));
  EXPECT_FALSE(animator->CrossFade("Fire", 0.1f));
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_TRUE(log.Contains("[Animator] Play: no state \"Fire\" on card"));
}

TEST_F(AnimatorTest, AStateEndListenerCanChainTheNextState) {
  animator->SetStateEndListener([this](const std::string& state) {
    if (state == "OnPointerEnter") animator->Play("Idle");
  });
  animator->Play("OnPointerEnter");
  // The clip ends at 0.5 s, so the listener calls Play while the Animator is still reporting that
  // end; the new state must survive this.
  StepFrames(6, 0.1f);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_FLOAT_EQ(lift, 0.0f);
}

}  // namespace
