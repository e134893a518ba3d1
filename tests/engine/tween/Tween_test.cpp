/*
 * Follows single tweens through their life: delay, start, loops, completion and kill, with the
 * callbacks that report each stage. Most tests drive the fixture's float through its linear helper
 * and advance time in 0.1 s frames, so expected values are simple fractions. The rest deal with
 * finding tweens by target, tweens tied to destroyed objects, exceptions thrown from callbacks and
 * setters, clearing in the middle of a pass, and routines waiting for the end.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::tween;

namespace {

class TweenTest : public testsupport::EngineTest {
 protected:
  float value = 0.0f;
  // The getter and setter reach the fixture's float through this, so tweens made here share one
  // value and tests can change it before the start.
  ValueTweenPtr<float> Linear(float end, float duration) {
    auto t = To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    t->SetEase(Ease::Linear);
    return t;
  }
};

TEST_F(TweenTest, RunsFromTheStartValueToTheEndAndReportsEachStage) {
  value = 2.0f;
  std::vector<std::string> calls;
  auto t = Linear(4.0f, 1.0f);
  t->OnStart([&] { calls.push_back("start"); })
      .OnComplete([&] { calls.push_back("complete"); })
      .OnKill([&] { calls.push_back("kill"); });
  value = 3.0f;  // read when it starts, not when it is made
  StepFrames(5, 0.1f);
  // Half way from 3 to 4. Had the start been read at creation, the value would be 3, half way from
  // 2 to 4.
  EXPECT_NEAR(value, 3.5f, 1e-4f);
  EXPECT_TRUE(t->IsPlaying());
  StepFrames(5, 0.1f);
  EXPECT_FLOAT_EQ(value, 4.0f);
  EXPECT_FALSE(t->IsActive());
  EXPECT_TRUE(t->IsComplete());
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheStart) {
  bool started = false;
  auto t = Linear(1.0f, 0.5f);
  t->SetDelay(0.3f).OnStart([&] { started = true; });
  StepFrames(2, 0.1f);
  EXPECT_FALSE(started);
  // 0.4 s less the 0.3 s delay leaves 0.1 s of 0.5, so the value is 0.2: time beyond the delay
  // counts towards the tween.
  StepFrames(2, 0.1f);  // 0.1 s into the tween
  EXPECT_TRUE(started);
  EXPECT_NEAR(value, 0.2f, 1e-4f);
}

TEST_F(TweenTest, MadeDuringAFrameStartsMovingOnTheNext) {
  struct Starter : Behaviour {
    float* value = nullptr;
    void Update() override {
      // Update runs every frame; the flag keeps it to one tween, as a second would start again
      // from the current value.
      if (made) return;
      made = true;
      To([this] { return *value; }, [this](float v) { *value = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    }
    bool made = false;
  };
  // The pointer is set before the first Step, because the tween made in Update reads and writes
  // through it.
  GameObject::Create("starter")->AddComponent<Starter>()->value = &value;
  Step(0.1f);
  EXPECT_FLOAT_EQ(value, 0.0f);
  Step(0.1f);
  EXPECT_NEAR(value, 0.1f, 1e-5f);
}

struct LoopRow {
  LoopType type;
  std::vector<float> expected;  // at 0.5, 0.9, 1.5 and 2 s of two 1 s loops from 0 to 1
};

TEST_F(TweenTest, LoopsRestartYoyoOrContinue) {
  const std::vector<LoopRow> rows = {
      {LoopType::Restart, {0.5f, 0.9f, 0.5f, 1.0f}},
      {LoopType::Yoyo, {0.5f, 0.9f, 0.5f, 0.0f}},
      {LoopType::Incremental, {0.5f, 0.9f, 1.5f, 2.0f}},
  };
  for (const LoopRow& row : rows) {
    testsupport::ResetStatics();
    value = 0.0f;
    bool completed = false;
    // The returned pointer is dropped at once, and the tween still runs to its end without the
    // test holding it.
    Linear(1.0f, 1.0f)->SetLoops(2, row.type).OnComplete([&] { completed = true; });
    // Frames of 0.1 s between samples, adding up to 5, 9, 15 and 20. At 15 Incremental is half way
    // through a second loop from 1 to 2, giving 1.5.
    const int frames[] = {5, 4, 6, 5};
    for (size_t i = 0; i < row.expected.size(); ++i) {
      const float expected = row.expected[i];
      StepFrames(frames[i], 0.1f);
      EXPECT_NEAR(value, expected, 1e-4f) << static_cast<int>(row.type);
    }
    EXPECT_TRUE(completed);
  }
}

TEST_F(TweenTest, EndlessLoopsKeepGoingUntilKilled) {
  auto t = Linear(1.0f, 0.2f);
  t->SetLoops(-1, LoopType::Yoyo);
  // 5 s is 25 loops of 0.2 s, and the tween is still active.
  StepFrames(50, 0.1f);
  EXPECT_TRUE(t->IsActive());
  EXPECT_TRUE(t->FullDuration() == Tween::kInfinity);
  t->Kill();
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, EveryKindOfTweenKnowsTheLengthOfItsLoopsBeforeItStarts) {
  struct Row {
    const char* what;
    // The base pointer lets value tweens, shakes and sequences stand in one table.
    TweenPtr tween;
    float loop, full;
  };
  GameObject* object = GameObject::Create("shaken");
  auto sequence = MakeSequence();
  // 1 + 0.5 puts the end at 1.5, the callback at 2.0 stretches it to 2.0, and the interval in
  // front moves everything by 0.25, giving 2.25.
  sequence->Append(Linear(1.0f, 1.0f)).AppendInterval(0.5f).InsertCallback(2.0f, [] {}).PrependInterval(0.25f);
  auto looped = Linear(1.0f, 0.5f);
  looped->SetLoops(3);
  const std::vector<Row> rows = {
      {"value", Linear(1.0f, 0.4f), 0.4f, 0.4f},
      {"negative length", Linear(1.0f, -1.0f), 0.0f, 0.0f},
      {"three loops", looped, 0.5f, 1.5f},
      {"shake", ShakePosition(object->transform(), 0.3f, ShakeSettings{}), 0.3f, 0.3f},
      {"sequence", sequence, 2.25f, 2.25f},
  };
  // Nothing has been stepped yet, so these lengths come from the setup alone. A negative duration
  // counts as 0, and three loops of 0.5 s give a full 1.5 s.
  for (const Row& row : rows) {
    EXPECT_FLOAT_EQ(row.tween->LoopDuration(), row.loop) << row.what;
    EXPECT_FLOAT_EQ(row.tween->FullDuration(), row.full) << row.what;
  }
  // Played out, each ends on time: the length read every frame is the one set up.
  StepFrames(22, 0.1f);  // 2.2 s: the sequence's last callback is still ahead
  EXPECT_TRUE(sequence->IsActive());
  StepFrames(2, 0.1f);
  EXPECT_FALSE(sequence->IsActive());
  EXPECT_FALSE(looped->IsActive());
}

TEST_F(TweenTest, UnscaledTweensIgnoreTimeScale) {
  float scaled = 0.0f;
  To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
  Linear(1.0f, 1.0f)->SetUpdate(true);
  Time::timeScale = 0.0f;
  StepFrames(5, 0.1f);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  Time::timeScale = 2.0f;
  // At double speed a 0.1 s step is worth 0.2 s to the scaled tween, which had not moved while
  // time stood still.
  Step(0.1f);
  EXPECT_NEAR(scaled, 0.2f, 1e-4f);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
  for (bool complete : {false, true}) {
    testsupport::ResetStatics();
    value = 0.0f;
    int completes = 0, kills = 0;
    auto t = Linear(1.0f, 1.0f);
    t->OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    StepFrames(3, 0.1f);
    t->Kill(complete);
    t->Kill(complete);  // a second kill changes nothing
    // These frames would move the value on from 0.3 if the killed tween were still being updated.
    StepFrames(3, 0.1f);
    EXPECT_NEAR(value, complete ? 1.0f : 0.3f, 1e-4f);
    EXPECT_EQ(completes, complete ? 1 : 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t->IsActive());
  }
}

TEST_F(TweenTest, CompleteBeforeTheStartSkipsTheDelay) {
  value = 5.0f;
  auto t = Linear(1.0f, 1.0f);
  t->SetDelay(3.0f);
  // No frame has run, so the end value has to be written inside this call, with the 3 s delay
  // still ahead.
  t->Complete();
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_TRUE(t->IsComplete());
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
  // The ints serve as targets by their addresses; their values are not used.
  int a = 0, b = 0;
  float other = 0.0f;
  Linear(1.0f, 1.0f)->SetTarget(&a);
  Linear(1.0f, 1.0f)->SetTarget(&a);
  auto kept = To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
  kept->SetTarget(&b);
  EXPECT_TRUE(Tweens::IsTweening(&a));
  EXPECT_EQ(Tweens::Kill(&a), 2);
  EXPECT_FALSE(Tweens::IsTweening(&a));
  EXPECT_TRUE(kept->IsActive());
  // Complete counts the tweens it finished, as Kill does, and leaves them at their end value.
  EXPECT_EQ(Tweens::Complete(&b), 1);
  EXPECT_FLOAT_EQ(other, 1.0f);
}

struct Describable {
  virtual ~Describable() = default;
};
// Both bases have virtual functions, so the Describable and Behaviour parts of one Panel lie at
// different addresses. A bare comparison of pointers would take them for different targets.
struct Panel : Describable, Behaviour {};

TEST_F(TweenTest, AnObjectTargetIsFoundThroughAnyOfItsBasesAndEndsWithIt) {
  auto* panel = GameObject::Create("panel")->AddComponent<Panel>();
  Linear(1.0f, 1.0f)->SetTarget(panel);
  auto fading = Linear(1.0f, 1.0f);
  fading->SetTarget(static_cast<Behaviour*>(panel));
  EXPECT_TRUE(Tweens::IsTweening(static_cast<Describable*>(panel)));
  // Both tweens are found although one was given the Panel and the other its Behaviour part, and
  // the search uses a third type.
  EXPECT_EQ(Tweens::Kill(static_cast<Component*>(panel)), 2);

  auto linked = Linear(1.0f, 1.0f);
  linked->SetTarget(panel);
  Destroy(panel);
  StepFrames(2, 0.1f);
  EXPECT_FALSE(linked->IsActive());
}

TEST_F(TweenTest, FloatDrivesASetterFromAGivenStart) {
  std::vector<float> seen;
  Float(2.0f, 4.0f, 0.2f, [&](float v) { seen.push_back(v); })->SetEase(Ease::Linear);
  StepFrames(2, 0.1f);
  // One call per frame: the start value 2 is not sent to the setter by itself, so the first value
  // seen is 3.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[0], 3.0f, 1e-4f);
  EXPECT_FLOAT_EQ(seen[1], 4.0f);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenSilently) {
  GameObject* card = GameObject::Create("card");
  int calls = 0;
  auto move = MoveTo(card->transform(), glm::vec3(1.0f, 0.0f, 0.0f), 1.0f);
  move->OnComplete([&] { ++calls; }).OnKill([&] { ++calls; }).OnUpdate([&] { ++calls; });
  Step(0.1f);
  // The counter serves all three callbacks, so the update from the first frame is dropped before
  // the object is destroyed.
  calls = 0;
  Destroy(card);
  Step(0.1f);  // still alive during this frame
  StepFrames(3, 0.1f);
  EXPECT_FALSE(move->IsActive());
  EXPECT_EQ(calls, 1);  // only the update of the frame it was destroyed in
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheTweenGoesOn) {
  testsupport::LogCapture log;
  bool completed = false;
  // The exception is caught and logged, so it neither reaches the frame loop nor keeps the tween
  // from completing.
  Linear(1.0f, 0.2f)->OnStart([] { throw std::runtime_error("boom"); }).OnComplete([&] { completed = true; });
  StepFrames(3, 0.1f);
  EXPECT_TRUE(log.Contains("[Tween] OnStart failed: boom"));
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, AFailingSetterEndsTheTweenCleanly) {
  testsupport::LogCapture log;
  bool killed = false;
  // Unlike a failing callback, a failing setter ends the tween on the spot, and OnKill still runs.
  auto t = To([] { return 0.0f; }, [](float) { throw std::runtime_error("gone"); }, 1.0f, 1.0f);
  t->OnKill([&] { killed = true; });
  Step(0.1f);
  EXPECT_FALSE(t->IsActive());
  EXPECT_TRUE(killed);
  EXPECT_TRUE(log.Contains("[Tween]"));
}

// A callback that clears every tween (a world reset) in the middle of a pass
// ends the pass there: the tween it runs in and those after it stay intact
// until the pass is over, and none of them moves again.
TEST_F(TweenTest, AClearFromACallbackEndsThePassSafely) {
  float later = 0.0f;
  // Lasting one frame, this tween completes in the first pass, so Clear runs while that pass is
  // still under way.
  Linear(1.0f, 0.1f)->OnComplete([] { Tweens::Clear(); });
  auto after = To([&] { return later; }, [&](float v) { later = v; }, 1.0f, 1.0f);
  StepFrames(3, 0.1f);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
  EXPECT_FALSE(after->IsActive());
  EXPECT_LT(later, 0.5f);
}

struct Waiter : Behaviour {};

TEST_F(TweenTest, ARoutineAwaitsCompletionOrKill) {
  auto* host = GameObject::Create("host")->AddComponent<Waiter>();
  // The first round lets the tween finish after 0.3 s, within the 0.5 s stepped in total; the
  // second kills it at 0.1 s. The routine must wake up in both.
  for (bool kill : {false, true}) {
    auto t = Linear(1.0f, 0.3f);
    bool resumed = false;
    // The routine has its own copy of the tween pointer but refers to the test's flag, so the flag
    // has to live until the routine has resumed.
    host->StartCoroutine(MakeRoutine([t, &resumed]() -> Routine {
      co_await t->WaitForCompletion();
      resumed = true;
    }));
    Step(0.1f);
    EXPECT_FALSE(resumed);
    if (kill) t->Kill();
    StepFrames(4, 0.1f);
    EXPECT_TRUE(resumed) << "kill " << kill;
  }
}

}  // namespace
