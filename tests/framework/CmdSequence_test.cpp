/*
 * Drives command sequences with a hand-stepped engine clock and checks when each queued command
 * starts, what ends it and what the sequence does afterwards. The fixture puts a
 * CmdSequenceManager in the scene; most tests then take a pooled sequence, queue routines or plain
 * actions, call StartExecute and step frames. The commands write to locals of the test, so those
 * locals must outlive the stepping. Failures are read from captured log lines, since an exception
 * in a command must not reach the test.
 */
#include "framework/cmd/CmdSequence.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/cmd/CmdEventCenter.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace Quillmoor::Cmd;
using engine::Routine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// name is taken by value because the last line reads it after the wait; a reference to a caller's
// temporary would dangle by then. log is only pointed to, so it must live until the routine ends
// or is dropped.
Routine Lasting(float seconds, std::vector<std::string>* log, std::string name) {
  log->push_back(name + ".start@" + std::to_string(engine::Time::unscaledTime));
  co_await engine::WaitSeconds{seconds};
  log->push_back(name + ".end");
}

// Callers build this routine while filling the queue, but the body runs only when the command
// starts, so the time written is that of the start and not of the queueing.
Routine Marks(double* startedAt) {
  *startedAt = engine::Time::unscaledTime;
  // Without this line the function would not be a coroutine: the body would run at the call and no
  // Routine would be returned.
  co_return;
}

Routine Forever() {
  for (;;) co_await engine::NextFrame{};
}

// A driver on a scene object, as the card's object is.
class TestDriver : public engine::Behaviour, public ICoroutineDriver {
 public:
  engine::Coroutine StartDriverCoroutine(Routine todo) override { return StartCoroutine(std::move(todo)); }
  Quillmoor::Multicast& OnDriverDestry() override { return onDestroy_; }
  engine::Object* DriverObject() override { return this; }
  // onDestroy_ is raised only here, so this is how listeners of OnDriverDestry hear of the
  // object's end.
  void OnDestroy() override { onDestroy_.Invoke(); }

 private:
  Quillmoor::Multicast onDestroy_;
};

class CmdSequenceTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject::Create("CmdSequenceManager")->AddComponent<CmdSequenceManager>();
  }
};

// A 2 s routine followed by a command that records when it starts.
struct OverlapCase {
  const char* name;
  // Seconds of game time the second command waits at most for the first; kWaitForEnd waits until
  // the first has ended.
  float maxWait;
  // Set on the second command: it then waits for the earlier command to end, whatever that one's
  // maxWait.
  bool barrier;
  float timeScale;
  double expectedStart;  // real seconds after the first command started
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class CmdOverlapTest : public CmdSequenceTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(CmdOverlapTest, NextCommandStartsWhenTheWaitRunsOutOrTheCommandEnds) {
  const OverlapCase& c = GetParam();
  engine::Time::timeScale = c.timeScale;
  std::vector<std::string> log;
  double secondStartedAt = -1;
  auto sequence = CmdSequenceManager::GetSequence();
  // The routine waits in scaled time, so its length is multiplied by timeScale to keep it at 2
  // real seconds: 4 s of game time at double speed. maxWait is left as it is, which is why 0.5
  // becomes 0.25 real seconds there.
  sequence->AppendCmd(Lasting(2.0f * c.timeScale, &log, "first"), c.maxWait, false);
  sequence->AppendCmd(Marks(&secondStartedAt), 0.0f, c.barrier);
  Step(kDt);
  const double startedAt = engine::Time::unscaledTime;
  sequence->StartExecute();
  StepSeconds(3.0f, kDt);
  ASSERT_GE(secondStartedAt, 0.0) << c.name;
  // A start can only happen on a frame, so a difference of 1.5 frames, or 25 ms, is accepted; the
  // closest expected times, 0.0 and 0.25, stay well apart.
  EXPECT_NEAR(secondStartedAt - startedAt, c.expectedStart, 1.5 * kDt) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Timing, CmdOverlapTest,
    ::testing::Values(OverlapCase{"half second", 0.5f, false, 1.0f, 0.5},
                      OverlapCase{"half second, barrier", 0.5f, true, 1.0f, 2.0},
                      OverlapCase{"wait for end", kWaitForEnd, false, 1.0f, 2.0},
                      OverlapCase{"double speed", 0.5f, false, 2.0f, 0.25},
                      OverlapCase{"side by side", 0.0f, false, 1.0f, 0.0}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "half second,
      // barrier" becomes half_second__barrier. Names must also stay distinct after the
      // replacement.
      std::string name = info.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST_F(CmdSequenceTest, ActionCommandsRunInOneFrameInQueueOrder) {
  // Neither wait may cost a frame for a plain action: nothing steps the clock between StartExecute
  // and the checks, so all three actions and the end callback have to run inside that call.
  for (float wait : {0.0f, kWaitForEnd}) {
    std::vector<int> order;
    auto sequence = CmdSequenceManager::GetSequence();
    for (int i = 0; i < 3; ++i) sequence->AppendCmd([&order, i] { order.push_back(i); }, wait, false);
    bool ended = false;
    sequence->AddOnExecuteEndListener([&] { ended = true; });
    sequence->StartExecute();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(ended);
  }
}

TEST_F(CmdSequenceTest, SecondStartIsRefusedWhileExecuting) {
  testsupport::LogCapture log;
  auto sequence = CmdSequenceManager::GetSequence();
  sequence->AppendCmd(Forever(), kWaitForEnd, false);
  sequence->StartExecute();
  sequence->StartExecute();
  EXPECT_TRUE(log.Contains("Current sequence is already executing."));
}

TEST_F(CmdSequenceTest, EmptySequenceEndsAtOnceAndCallsItsEndCallback) {
  auto sequence = CmdSequenceManager::GetSequence();
  bool ended = false;
  sequence->AddOnExecuteEndListener([&] { ended = true; });
  sequence->StartExecute();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(sequence->IsExecuting());
  // The test does not call ReleaseSequence: a sequence taken with GetSequence goes back to the
  // pool by itself when it ends.
  EXPECT_EQ(CmdSequenceManager::PooledCount(), 1u);
}

TEST_F(CmdSequenceTest, ClearMidRunStartsNothingMoreAndCallsNoEndCallback) {
  std::vector<std::string> log;
  bool later = false, ended = false;
  auto sequence = CmdSequenceManager::GetSequence();
  sequence->AppendCmd(Lasting(1.0f, &log, "first"), kWaitForEnd, false);
  sequence->AppendCmd([&] { later = true; }, 0.0f, true);
  sequence->AddOnExecuteEndListener([&] { ended = true; });
  sequence->StartExecute();
  StepSeconds(0.5f);
  sequence->Clear();
  // Runs to 2.0 s in all, past the 1.0 s at which the first command would have ended and let the
  // next one start.
  StepSeconds(1.5f);
  EXPECT_FALSE(later);
  EXPECT_FALSE(ended);
  EXPECT_FALSE(sequence->IsExecuting());
}

TEST_F(CmdSequenceTest, DestroyedDriverEndsItsCommandAndTheNextStarts) {
  auto* driver = engine::GameObject::Create("card")->AddComponent<TestDriver>();
  bool next = false;
  auto sequence = CmdSequenceManager::GetSequence();
  sequence->AppendCmd(driver, Forever(), kWaitForEnd, false);
  sequence->AppendCmd([&] { next = true; }, 0.0f, false);
  sequence->StartExecute();
  StepFrames(3);
  EXPECT_FALSE(next);
  // Forever gives the first command no other way to end, so next can turn true only through this
  // destruction.
  engine::Destroy(driver->gameObject());
  StepFrames(2);
  EXPECT_TRUE(next);
}

TEST_F(CmdSequenceTest, ADriverDestroyedAfterItsCommandEndedEndsNoLaterCommand) {
  // Cards act one after another; later commands are often made where the ended
  // ones were. While those run, the cards that acted earlier die.
  std::vector<std::string> log;
  std::vector<TestDriver*> actedEarlier;
  auto sequence = CmdSequenceManager::GetSequence();
  for (int i = 0; i < 8; ++i) {
    actedEarlier.push_back(engine::GameObject::Create("card")->AddComponent<TestDriver>());
    sequence->AppendCmd(actedEarlier.back(), Lasting(0.0f, &log, "acted"), kWaitForEnd, false);
    // The sequence may have run dry and ended in the previous round; if so, the command just
    // appended needs a new start.
    if (!sequence->IsExecuting()) sequence->StartExecute();
    StepFrames(2);
  }
  // With no wait between them all eight start together and stay running, so a single stale
  // destruction listener that takes a new command for an ended one would bring the count below 8.
  for (int i = 0; i < 8; ++i) sequence->AppendCmd(Forever(), 0.0f, false);
  if (!sequence->IsExecuting()) sequence->StartExecute();
  StepFrames(2);
  ASSERT_EQ(sequence->ExecutingCount(), 8u);
  for (TestDriver* driver : actedEarlier) engine::Destroy(driver->gameObject());
  StepFrames(2);
  EXPECT_EQ(sequence->ExecutingCount(), 8u) << "running commands were taken for ones that had ended";
}

TEST_F(CmdSequenceTest, CommandWhoseDriverIsAlreadyGoneRunsOnTheManager) {
  // The card's command is queued, then the card dies before its turn comes.
  auto* driver = engine::GameObject::Create("card")->AddComponent<TestDriver>();
  auto sequence = CmdSequenceManager::GetSequence();
  double startedAt = -1;
  sequence->AppendCmd(std::make_shared<Cmd>(driver, Marks(&startedAt), kWaitForEnd, false));
  // The command was made while the driver was alive and still refers to it; the step after Destroy
  // lets the destruction take effect before the command is started.
  engine::Destroy(driver->gameObject());
  Step();
  sequence->StartExecute();
  EXPECT_GE(startedAt, 0.0);
}

TEST_F(CmdSequenceTest, FailingCommandIsLoggedAndTheSequenceGoesOn) {
  testsupport::LogCapture log;
  bool next = false, ended = false;
  auto sequence = CmdSequenceManager::GetSequence();
  // With kWaitForEnd a failure has to count as the command's end, or next would wait for ever.
  sequence->AppendCmd([] { throw std::runtime_error("broken buff"); }, kWaitForEnd, false);
  sequence->AppendCmd([&] { next = true; }, 0.0f, false);
  sequence->AddOnExecuteEndListener([&] { ended = true; });
  sequence->StartExecute();
  StepFrames(2);
  EXPECT_TRUE(log.Contains("[Cmd] Command failed: broken buff"));
  EXPECT_TRUE(next);
  EXPECT_TRUE(ended);
}

TEST_F(CmdSequenceTest, ACommandWhoseRoutineFailsAfterAWaitIsLoggedAndTheSequenceGoesOn) {
  testsupport::LogCapture log;
  bool next = false, ended = false;
  auto sequence = CmdSequenceManager::GetSequence();
  // Throws when resumed after the wait, so the exception appears in a later frame than the one
  // StartExecute was called in.
  sequence->AppendCmd(engine::MakeRoutine([]() -> Routine {
                        co_await engine::WaitSeconds{0.1f};
                        throw std::runtime_error("broken strike");
                      }),
                      kWaitForEnd, false);
  sequence->AppendCmd([&] { next = true; }, 0.0f, false);
  sequence->AddOnExecuteEndListener([&] { ended = true; });
  sequence->StartExecute();
  StepFrames(2);
  EXPECT_FALSE(next) << "the first command is still waiting";
  StepSeconds(0.3f);
  EXPECT_TRUE(log.Contains("[Cmd] Command failed: broken strike"));
  EXPECT_TRUE(next);
  EXPECT_TRUE(ended);
}

TEST_F(CmdSequenceTest, InsertedCommandStartsNextAndInsertSequenceAddsNoTrailer) {
  std::vector<std::string> order;
  auto sequence = CmdSequenceManager::GetSequence();
  sequence->AppendCmd([&] { order.push_back("a"); }, 0.0f, false);
  auto other = CmdSequence::Create();
  other->AppendCmd([&] { order.push_back("other"); }, 0.0f, false);
  // Inserting puts commands at the front, so the later call lands first: "a", then "other, a",
  // then "first, other, a". The count of 3 shows that no extra command follows the inserted
  // sequence.
  sequence->InsertSequence(other);
  sequence->InsertCmd(std::make_shared<Cmd>([&] { order.push_back("first"); }, 0.0f, false));
  EXPECT_EQ(sequence->QueuedCount(), 3u);
  sequence->StartExecute();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "other", "a"}));
}

TEST_F(CmdSequenceTest, AppendSequenceAddsABarrierThatCallsTheOtherEndCallback) {
  std::vector<std::string> order, ignored;
  auto other = CmdSequence::Create();
  other->AppendCmd(Lasting(0.2f, &ignored, "x"), kWaitForEnd, false);
  other->AddOnExecuteEndListener([&] { order.push_back("other end"); });
  auto global = CmdSequenceManager::GlobalSequence();
  // Unlike InsertSequence this adds a closing command, which waits for x to end and calls other's
  // end callback before "after" may run. The global sequence gets going without a StartExecute
  // from the test.
  global->AppendSequence(other);
  global->AppendCmd([&] { order.push_back("after"); }, 0.0f, false);
  EXPECT_EQ(other->QueuedCount(), 1u);
  StepSeconds(0.5f);
  EXPECT_EQ(order, (std::vector<std::string>{"other end", "after"}));
}

TEST_F(CmdSequenceTest, WaitEventPassesOnlyOnATriggerAfterItStarted) {
  bool passed = false;
  CmdEventCenter::Trigger("DialogOver");  // too early: nobody waits yet
  auto sequence = CmdSequenceManager::GetSequence();
  sequence->AppendWaitEvent("DialogOver");
  sequence->AppendCmd([&] { passed = true; }, 0.0f, false);
  sequence->StartExecute();
  StepFrames(3);
  EXPECT_FALSE(passed);
  CmdEventCenter::Trigger("DialogOver");
  StepFrames(2);
  EXPECT_TRUE(passed);
  // A wait that has passed must leave no key behind in the event center.
  EXPECT_EQ(CmdEventCenter::KeyCount(), 0u);
}

TEST_F(CmdSequenceTest, ReleaseIgnoresSequencesThatDidNotComeFromThePool) {
  auto own = CmdSequence::Create();
  CmdSequenceManager::ReleaseSequence(own);
  CmdSequenceManager::ReleaseSequence(CmdSequenceManager::GlobalSequence());
  EXPECT_EQ(CmdSequenceManager::PooledCount(), 0u);
}

TEST_F(CmdSequenceTest, StartWithoutManagerIsLogged) {
  // Drops the manager instance made in SetUp, which the sequence would otherwise find.
  testsupport::ResetStatics();
  testsupport::LogCapture log;
  auto sequence = CmdSequence::Create();
  sequence->AppendCmd([] {}, 0.0f, false);
  sequence->StartExecute();
  EXPECT_TRUE(log.Contains("CmdSequenceManager instance is missing."));
}

}  // namespace
