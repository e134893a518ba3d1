/*
 * Builds sequences out of float and transform tweens, steps the clock by fixed amounts and
 * compares the driven values and the order of callbacks with times worked out by hand. A child
 * tween reads its start value when its turn comes, so two moves of the same float follow on from
 * each other. The later tests cover loops, unscaled time, and what killing a sequence or
 * destroying a child's object does to the other parts.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::tween;

namespace {

class SequenceTest : public testsupport::EngineTest {
 protected:
  // Tweens hold pointers to these, so two tweens from TweenA drive the same float and the later
  // one picks up where the earlier one left it.
  float a = 0.0f, b = 0.0f;
  ValueTweenPtr<float> TweenA(float end, float duration) { return Make(&a, end, duration); }
  ValueTweenPtr<float> TweenB(float end, float duration) { return Make(&b, end, duration); }
  static ValueTweenPtr<float> Make(float* v, float end, float duration) {
    auto t = To([v] { return *v; }, [v](float x) { *v = x; }, end, duration);
    // With a linear ease the expected value is the start plus the elapsed share of the way, so the
    // checks need no curve.
    t->SetEase(Ease::Linear);
    return t;
  }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
  std::vector<std::string> log;
  auto s = MakeSequence();
  // Append and AppendInterval push the end of the sequence on, Join starts together with the tween
  // appended last, and Insert takes a time from the start. The length is 1 + 0.5 + 1 = 2.5 s, as
  // the joined and inserted parts finish earlier.
  s->AppendCallback([&] { log.push_back("begin"); })
      .Append(TweenA(1.0f, 1.0f))           // 0..1
      .Join(TweenB(1.0f, 0.5f))             // 0..0.5
      .AppendInterval(0.5f)                 // 1..1.5
      .AppendCallback([&] { log.push_back("after pause"); })
      .Append(TweenA(3.0f, 1.0f))           // 1.5..2.5, from where the first move ended
      .Insert(0.5f, TweenB(-1.0f, 0.5f))    // 0.5..1
      .InsertCallback(0.75f, [&] { log.push_back("at 0.75"); });
  s->OnComplete([&] { log.push_back("complete"); });
  EXPECT_FLOAT_EQ(s->LoopDuration(), 2.5f);

  Step(0.25f);
  EXPECT_NEAR(a, 0.25f, 1e-4f);
  EXPECT_NEAR(b, 0.5f, 1e-4f);
  Step(0.25f);  // 0.5
  EXPECT_NEAR(b, 1.0f, 1e-4f);
  StepFrames(2, 0.25f);  // 1.0
  EXPECT_NEAR(a, 1.0f, 1e-4f);
  EXPECT_NEAR(b, -1.0f, 1e-4f);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "at 0.75"}));
  StepFrames(2, 0.25f);  // 1.5: the pause is over
  EXPECT_NEAR(a, 1.0f, 1e-4f);
  EXPECT_EQ(log.back(), "after pause");
  // Half way through the second move: 1 + (3 - 1) * 0.5 = 2.
  StepFrames(2, 0.25f);  // 2.0
  EXPECT_NEAR(a, 2.0f, 1e-4f);
  StepFrames(2, 0.25f);  // 2.5
  EXPECT_NEAR(a, 3.0f, 1e-4f);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "at 0.75", "after pause", "complete"}));
  EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, PrependIntervalMovesEverythingLater) {
  auto s = MakeSequence();
  // The interval goes in front although the tween was added first. The move then spans 0.5..1.5,
  // so it is half done at 1.0.
  s->Append(TweenA(1.0f, 1.0f)).PrependInterval(0.5f);
  EXPECT_FLOAT_EQ(s->LoopDuration(), 1.5f);
  StepFrames(2, 0.25f);
  EXPECT_FLOAT_EQ(a, 0.0f);
  StepFrames(2, 0.25f);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, OneLongStepRunsEveryPartInOrder) {
  std::vector<std::string> log;
  auto first = TweenA(1.0f, 0.2f);
  first->OnComplete([&] { log.push_back("first"); });
  auto second = TweenA(5.0f, 0.2f);
  second->OnStart([&] { log.push_back("second starts at " + std::to_string(static_cast<int>(a))); });
  auto s = MakeSequence();
  s->Append(first).AppendCallback([&] { log.push_back("between"); }).Append(second);
  // This step covers the 0.2 s of first, the callback and 0.1 s of second. Since second reads its
  // start after first has written its end value, a comes to 1 + (5 - 1) * 0.5 = 3.
  Step(0.3f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "between", "second starts at 1"}));
  EXPECT_NEAR(a, 3.0f, 1e-4f);
}

TEST_F(SequenceTest, LoopsRestartAndYoyoTheWholeSequence) {
  struct Row {
    LoopType type;
    // The same for both types, as 1.5 s is the middle of the second loop in either direction; the
    // checks at 1.25 s and 2 s tell them apart.
    float atOnePointFive;  // after 1.5 s of two loops of (0 -> 1 in 0.5 s, then 1 -> 2 in 0.5 s)
  };
  for (const Row& row : {Row{LoopType::Restart, 1.0f}, Row{LoopType::Yoyo, 1.0f}}) {
    testsupport::ResetStatics();
    a = 0.0f;
    int callbacks = 0;
    auto s = MakeSequence();
    s->Append(TweenA(1.0f, 0.5f)).Append(TweenA(2.0f, 0.5f)).InsertCallback(0.25f, [&] { ++callbacks; });
    s->SetLoops(2, row.type);
    StepFrames(3, 0.25f);  // 0.75
    EXPECT_NEAR(a, 1.5f, 1e-4f);
    // Restart is 0.25 s into the timeline again, with a at 0.5, so the first move begins from its
    // old start of 0 and not from the 2 left behind. Yoyo is at 0.75 s running backwards, with a
    // at 1.5.
    StepFrames(2, 0.25f);  // 1.25
    EXPECT_NEAR(a, row.type == LoopType::Restart ? 0.5f : 1.5f, 1e-4f);
    StepFrames(1, 0.25f);  // 1.5
    EXPECT_NEAR(a, row.atOnePointFive, 1e-4f);
    StepFrames(2, 0.25f);
    EXPECT_NEAR(a, row.type == LoopType::Restart ? 2.0f : 0.0f, 1e-4f);
    // Once per loop, the backward one included, which passes the callback at 1.75 s.
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(s->IsActive());
  }
}

TEST_F(SequenceTest, CanvasBounceOnUnscaledTime) {
  GameObject* card = GameObject::Create("card");
  Transform& t = card->transform();
  auto s = MakeSequence();
  auto pop = ScaleTo(t, 1.1f, 0.11f);
  pop->SetEase(Ease::OutBack);
  auto settle = ScaleTo(t, 1.0f, 0.28f);
  settle->SetEase(Ease::OutElastic, 1.1f, 0.35f);
  s->Append(pop).Append(settle);
  // Set on the sequence alone: the children advance with its clock, not with one of their own.
  s->SetUpdate(true);
  Time::timeScale = 0.0f;  // the game is paused; the bounce still plays
  float peak = 0.0f;
  for (int i = 0; i < 11; ++i) {
    Step(0.01f);
    peak = std::max(peak, t.localScale().x);
  }
  EXPECT_GT(peak, 1.1f) << "out-back overshoots";
  EXPECT_NEAR(t.localScale().x, 1.1f, 1e-3f);
  // The pop took 11 steps; 27 more reach 0.38 s, one step short of the full 0.11 + 0.28 = 0.39 s.
  StepFrames(27, 0.01f);
  EXPECT_TRUE(s->IsActive());
  Step(0.01f);
  EXPECT_FALSE(s->IsActive());
  EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
  // The sequence took the transform as its target, so a new click's kill reaches it.
  EXPECT_EQ(s->Target(), &t);
}

TEST_F(SequenceTest, KillingTheSequenceEndsItsTweensAndCompletingFinishesThem) {
  for (bool complete : {false, true}) {
    testsupport::ResetStatics();
    a = b = 0.0f;
    int childKills = 0, target = 0;
    auto s = MakeSequence();
    auto child = TweenA(1.0f, 1.0f);
    child->OnKill([&] { ++childKills; });
    s->Append(child).Append(TweenB(1.0f, 1.0f));
    s->SetTarget(&target);
    StepFrames(2, 0.25f);
    // The count is 1 because the children belong to the sequence and are not counted. At 0.5 s the
    // first child is half done and the second has not started, hence 0.5 and 0 without completion.
    EXPECT_EQ(Tweens::Kill(&target, complete), 1);
    EXPECT_FALSE(child->IsActive());
    EXPECT_EQ(childKills, 1);
    EXPECT_NEAR(a, complete ? 1.0f : 0.5f, 1e-4f);
    EXPECT_NEAR(b, complete ? 1.0f : 0.0f, 1e-4f);
  }
}

TEST_F(SequenceTest, ANestedTweenCannotBeKilledOrAddedTwice) {
  testsupport::LogCapture log;
  auto child = TweenA(1.0f, 1.0f);
  auto s = MakeSequence();
  s->Append(child);
  // The child already has an owner, so this second sequence stays empty and the first one goes on
  // driving the tween.
  MakeSequence()->Append(child);
  child->Kill();
  EXPECT_TRUE(child->IsActive());
  EXPECT_TRUE(log.Contains("[Tween] Append ignored"));
  EXPECT_TRUE(log.Contains("[Tween] Kill ignored"));
  StepFrames(5, 0.25f);
  EXPECT_FLOAT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, ATweenOfADestroyedObjectIsSkippedAndTheSequenceGoesOn) {
  GameObject* doomed = GameObject::Create("doomed");
  bool completed = false;
  auto s = MakeSequence();
  s->Append(MoveTo(doomed->transform(), glm::vec3(1.0f), 0.5f)).Append(TweenA(1.0f, 0.5f));
  s->ClearTarget();  // the sequence itself outlives the object
  s->OnComplete([&] { completed = true; });
  Step(0.25f);
  DestroyImmediate(doomed);
  StepFrames(3, 0.25f);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(a, 1.0f);
}

}  // namespace
