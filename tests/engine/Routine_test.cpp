/*
 * Runs small coroutines on a host behaviour and checks when they start, suspend, resume and end.
 * StartCoroutine runs a routine up to its first suspension, and the fixture's Step calls then
 * carry it on frame by frame. The routines report through pointers to locals of the test, which
 * therefore have to outlive them. Guard objects in the coroutine frames show whether a routine
 * that is cut short still has its locals destroyed.
 */
#include "engine/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

struct Guard {
  bool* destroyed;
  ~Guard() { *destroyed = true; }
};

// Never ends by itself. The count is one for the start plus one for each resumption.
Routine Counter(int* steps) {
  for (;;) {
    ++*steps;
    co_await NextFrame{};
  }
}

// The co_return makes this a coroutine although it has nothing to wait for, so it finishes in its
// first run.
Routine NeverSuspends(int* calls) {
  ++*calls;
  co_return;
}

Routine Outer(std::vector<int>* frames) {
  frames->push_back(static_cast<int>(Time::frameCount));
  int calls = 0;
  co_await NeverSuspends(&calls);
  co_await NeverSuspends(&calls);
  frames->push_back(static_cast<int>(Time::frameCount));
  co_await NextFrame{};
  frames->push_back(static_cast<int>(Time::frameCount));
}

Routine Guarded(bool* destroyed, bool* finished) {
  Guard guard{destroyed};
  // Ten seconds is far longer than the tests run, so the routine can end only by being cut short
  // and the finished flag must stay false.
  co_await WaitSeconds{10.0f};
  *finished = true;
}

Routine NestedGuarded(bool* outerDestroyed, bool* innerDestroyed) {
  Guard guard{outerDestroyed};
  bool finished = false;
  co_await Guarded(innerDestroyed, &finished);
}

Routine Throws() {
  // Waiting first moves the error out of StartCoroutine and into the resumption during the next
  // frame.
  co_await NextFrame{};
  throw std::runtime_error("boom");
}

Routine CatchesNested(bool* caught) {
  try {
    co_await Throws();
  } catch (const std::runtime_error&) {
    *caught = true;
  }
}

class RoutineTest : public testsupport::EngineTest {
 protected:
  Host* MakeHost() { return GameObject::Create("host")->AddComponent<Host>(); }
};

TEST_F(RoutineTest, RunsToFirstSuspensionInsideStart) {
  int steps = 0;
  MakeHost()->StartCoroutine(Counter(&steps));
  EXPECT_EQ(steps, 1);
  Step();
  EXPECT_EQ(steps, 2);
  StepFrames(3);
  EXPECT_EQ(steps, 5);
}

TEST_F(RoutineTest, NestedRoutineThatNeverSuspendsCostsNoFrame) {
  std::vector<int> frames;
  Step();
  Coroutine c = MakeHost()->StartCoroutine(Outer(&frames));
  // Two entries before any further step show that both nested calls completed inside
  // StartCoroutine.
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], frames[1]);
  Step();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[2], frames[0] + 1);
  EXPECT_FALSE(c.IsRunning());
}

TEST_F(RoutineTest, StartedDuringUpdateResumesNextFrameNotSameFrame) {
  struct Starter : Behaviour {
    int* steps;
    bool started = false;
    void Update() override {
      if (!started) {
        started = true;
        StartCoroutine(Counter(steps));
      }
    }
  };
  int steps = 0;
  auto* starter = GameObject::Create("s")->AddComponent<Starter>();
  // Update reads this pointer, so it has to be set before the first step.
  starter->steps = &steps;
  Step();
  // A count of 2 here would mean the new routine was resumed in the same frame that started it.
  EXPECT_EQ(steps, 1);
  Step();
  EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, WaitSecondsFollowsScaledTimeAndRealSecondsDoNot) {
  struct Waiter {
    static Routine Scaled(bool* done) {
      co_await WaitSeconds{1.0f};
      *done = true;
    }
    static Routine Real(bool* done) {
      co_await WaitRealSeconds{1.0f};
      *done = true;
    }
  };
  bool scaled = false, real = false;
  Host* host = MakeHost();
  Time::timeScale = 2.0f;
  host->StartCoroutine(Waiter::Scaled(&scaled));
  host->StartCoroutine(Waiter::Real(&real));
  // At double speed 0.51 s gives about 1.02 scaled seconds, past the one-second wait, while real
  // time is still short of it. The next 0.5 s brings real time to about 1.01.
  StepSeconds(0.51f, 0.01f);
  EXPECT_TRUE(scaled);
  EXPECT_FALSE(real);
  StepSeconds(0.5f, 0.01f);
  EXPECT_TRUE(real);
}

TEST_F(RoutineTest, DestroyingTheHostEndsTheRoutineAndRunsDestructorsOfNestedLocals) {
  bool outer = false, inner = false;
  Host* host = MakeHost();
  Coroutine c = host->StartCoroutine(NestedGuarded(&outer, &inner));
  Step();
  EXPECT_TRUE(c.IsRunning());
  Destroy(host->gameObject());
  // Destroy is carried out at the end of a frame, so the routine ends only with this step.
  Step();
  EXPECT_FALSE(c.IsRunning());
  EXPECT_TRUE(outer);
  EXPECT_TRUE(inner);
}

TEST_F(RoutineTest, DeactivatingTheHostEndsTheRoutine) {
  bool destroyed = false, finished = false;
  Host* host = MakeHost();
  Coroutine c = host->StartCoroutine(Guarded(&destroyed, &finished));
  host->gameObject()->SetActive(false);
  // No step is needed here: the routine and its locals are gone by the time SetActive returns.
  EXPECT_FALSE(c.IsRunning());
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(finished);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnded) {
  testsupport::LogCapture log;
  Coroutine c = MakeHost()->StartCoroutine(Throws());
  // The error is thrown in this frame and must not escape from the step.
  Step();
  EXPECT_FALSE(c.IsRunning());
  EXPECT_TRUE(log.Contains("[Routine] A routine failed: boom"));
}

TEST_F(RoutineTest, AnErrorOfANestedRoutineReachesTheAwaitingOne) {
  bool caught = false;
  MakeHost()->StartCoroutine(CatchesNested(&caught));
  Step();
  EXPECT_TRUE(caught);
}

TEST_F(RoutineTest, AwaitingAStartedRoutineWaitsForItsEnd) {
  struct Chain {
    static Routine Parent(Host* host, bool* done) {
      co_await host->StartCoroutine(Child());
      *done = true;
    }
    static Routine Child() {
      co_await NextFrame{};
      co_await NextFrame{};
    }
  };
  bool done = false;
  Host* host = MakeHost();
  host->StartCoroutine(Chain::Parent(host, &done));
  Step();
  EXPECT_FALSE(done);
  // The child passes its first wait in the step before and its second in this one. The parent must
  // go on in the frame in which the child ends, not one later.
  Step();
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, StopFromInsideTheRoutineTakesEffectAtItsSuspension) {
  struct SelfStop {
    static Routine Run(Host* host, int* steps) {
      ++*steps;
      // This runs while StartCoroutine is still on the stack, so the handle it returns already
      // reads as not running.
      host->StopAllCoroutines();
      co_await NextFrame{};
      ++*steps;
    }
  };
  int steps = 0;
  Host* host = MakeHost();
  Coroutine c = host->StartCoroutine(SelfStop::Run(host, &steps));
  EXPECT_FALSE(c.IsRunning());
  Step();
  EXPECT_EQ(steps, 1);
}

// The scheduler holds the routine it resumes: here nothing else does once the
// list of routines is emptied under it.
TEST_F(RoutineTest, ARoutineThatStopsEveryRoutineEndsAtItsSuspension) {
  struct StopsAll {
    static Routine Run(bool* destroyed, int* steps) {
      Guard guard{destroyed};
      co_await NextFrame{};
      ++*steps;
      RoutineScheduler::StopAll();
      // Code after the stop still runs up to the next co_await, which takes the count to 2. The
      // third increment is never reached.
      ++*steps;
      co_await NextFrame{};
      ++*steps;
    }
  };
  bool destroyed = false;
  int steps = 0;
  MakeHost()->StartCoroutine(StopsAll::Run(&destroyed, &steps));
  Step();
  EXPECT_EQ(steps, 2);
  // Ending at the suspension also destroys the coroutine frame, and the guard in it with it.
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(RoutineScheduler::LiveCount(), 0u);
  Step();
  EXPECT_EQ(steps, 2);
}

}  // namespace
