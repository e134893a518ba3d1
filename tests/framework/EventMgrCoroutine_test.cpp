/*
 * Raises typed events whose listeners return routines and checks order, frame cost, message
 * ownership and failures. Trigger only builds a routine; once started, it takes the listeners
 * registered at that moment, calls them by descending priority and waits for each returned routine
 * before the next call. An empty Routine is passed without waiting, so a raise can end inside
 * Start. Listeners are registered through static calls, so each test relies on beginning with
 * empty lists.
 */
#include "framework/event/EventMgrCoroutine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "RoutineHost.h"
#include "framework/event/EventDefine_Game.h"
#include "support/LogCapture.h"

using Quillmoor::Event::EventMgrCoroutine;
using Quillmoor::Event::IEventMessage;
using Quillmoor::Event::IValueEventMessage;

namespace {

// Handed to listeners as a pointer, so they share one object; Copied below is handed over by
// value.
struct Turn : IEventMessage {
  int value = 0;
};
struct Copied : IValueEventMessage {
  int value = 0;
};

class EventMgrCoroutineTest : public frameworktest::FrameworkTest {
 protected:
  // A listener that records its name and returns no routine.
  EventMgrCoroutine::Listener<Turn> Instant(const std::string& name) {
    return [this, name](Turn*) -> engine::Routine {
      calls.push_back(name);
      return {};
    };
  }
  // A listener whose routine lasts `frames` frames.
  EventMgrCoroutine::Listener<Turn> Lasting(const std::string& name, int frames) {
    return [this, name, frames](Turn*) -> engine::Routine {
      // A lambda coroutine reads its captures from the lambda object, so that object has to
      // outlive every wait in it. name and frames are therefore captured again here and given over
      // to MakeRoutine rather than read from the listener.
      return engine::MakeRoutine([this, name, frames]() -> engine::Routine {
        calls.push_back(name + " begins");
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
        calls.push_back(name + " ends");
      });
    };
  }
  std::vector<std::string> calls;
};

TEST_F(EventMgrCoroutineTest, ListenersReturningNothingCostNoFrame) {
  EventMgrCoroutine::AddListener<Turn>(Instant("a"));
  EventMgrCoroutine::AddListener<Turn>(Instant("b"), 5);
  EventMgrCoroutine::AddListener<Turn>(Instant("c"));
  auto routine = Start(EventMgrCoroutine::Trigger<Turn>());
  // No frame is stepped after Start, so all three calls were made inside it; "b" leads by its
  // priority of 5, while "a" and "c" keep their registration order.
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(EventMgrCoroutineTest, EachListenerWaitsForTheRoutineBeforeIt) {
  EventMgrCoroutine::AddListener<Turn>(Lasting("slow", 3), 1);
  EventMgrCoroutine::AddListener<Turn>(Instant("next"));
  auto routine = Start(EventMgrCoroutine::Trigger<Turn>());
  EXPECT_EQ(calls, std::vector<std::string>{"slow begins"});
  // "next" adds nothing to the three frames of "slow": it is called in the same frame in which
  // "slow" ends.
  EXPECT_EQ(FramesToFinish(routine), 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"slow begins", "slow ends", "next"}));
}

TEST_F(EventMgrCoroutineTest, ListenerOfOneSecondDelaysTheNextByThatSecond) {
  double nextCalledAt = -1;
  EventMgrCoroutine::AddListener<Turn>([](Turn*) { return engine::MakeRoutine([]() -> engine::Routine { co_await engine::WaitSeconds{1.0f}; }); });
  EventMgrCoroutine::AddListener<Turn>([&](Turn*) -> engine::Routine {
    nextCalledAt = engine::Time::time;
    return {};
  });
  auto routine = Start(EventMgrCoroutine::Trigger<Turn>());
  StepSeconds(0.9f);
  EXPECT_LT(nextCalledAt, 0);
  FramesToFinish(routine);
  EXPECT_NEAR(nextCalledAt, 1.0, 2 * kFrame);
}

TEST_F(EventMgrCoroutineTest, SnapshotIsTakenWhenTheRoutineFirstRuns) {
  // Listeners registered after this call but before Start still count; the one added during the
  // run does not.
  engine::Routine pending = EventMgrCoroutine::Trigger<Turn>();
  EventMgrCoroutine::AddListener<Turn>(Instant("registered after Trigger"));
  EventMgrCoroutine::AddListener<Turn>([this](Turn*) -> engine::Routine {
    calls.push_back("adds");
    EventMgrCoroutine::AddListener<Turn>(Instant("added while running"));
    return {};
  });
  Start(std::move(pending));
  EXPECT_EQ(calls, (std::vector<std::string>{"registered after Trigger", "adds"}));
}

TEST_F(EventMgrCoroutineTest, TheRoutineOwnsTheMessageAndItsChangesReachTheRaiser) {
  EventMgrCoroutine::AddListener<Turn>([](Turn* m) {
    return engine::MakeRoutine([m]() -> engine::Routine {
      co_await engine::NextFrame{};
      m->value += 1;
    });
  });
  EventMgrCoroutine::AddListener<Turn>([this](Turn* m) -> engine::Routine {
    calls.push_back(std::to_string(m->value));
    return {};
  });
  std::weak_ptr<Turn> watch;
  engine::Coroutine routine;
  {
    auto message = std::make_shared<Turn>();
    message->value = 10;
    watch = message;
    // Passing the shared_ptr lets the routine keep the message once the local owner is gone;
    // otherwise watch would expire at the closing brace and the first listener's m would dangle
    // after its wait.
    routine = Start(EventMgrCoroutine::Trigger<Turn>(message));
  }
  ASSERT_FALSE(watch.expired());
  FramesToFinish(routine);
  // 10 + 1, read after the first listener's routine has ended.
  EXPECT_EQ(calls, std::vector<std::string>{"11"});
}

TEST_F(EventMgrCoroutineTest, ValueMessagesAreCopiedAndEmptyOnesCarryNoObject) {
  std::vector<int> seen;
  auto copy = [&](Copied m) -> engine::Routine {
    seen.push_back(m.value);
    // Changes this call's own copy only, so the second listener still sees 7.
    m.value = 0;
    return {};
  };
  EventMgrCoroutine::AddListener<Copied>(copy);
  EventMgrCoroutine::AddListener<Copied>(copy);
  Copied message;
  message.value = 7;
  Start(EventMgrCoroutine::Trigger<Copied>(message));
  EXPECT_EQ(seen, (std::vector<int>{7, 7}));

  bool sawNull = false;
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleStartCoroutine>([&](EventDefine_Game::OnBattleStartCoroutine* m) -> engine::Routine {
    sawNull = m == nullptr;
    return {};
  });
  // Raised without a message, so the listener gets a null pointer and must not read through it.
  Start(EventMgrCoroutine::Trigger<EventDefine_Game::OnBattleStartCoroutine>());
  EXPECT_TRUE(sawNull);
}

TEST_F(EventMgrCoroutineTest, FailingListenersAreLoggedAndTheRaiseGoesOn) {
  testsupport::LogCapture log;
  EventMgrCoroutine::AddListener<Turn>([](Turn*) -> engine::Routine { throw std::runtime_error("at the call"); }, 3);
  EventMgrCoroutine::AddListener<Turn>([](Turn*) {
    return engine::MakeRoutine([]() -> engine::Routine {
      co_await engine::NextFrame{};
      throw std::runtime_error("half-way");
    });
  }, 2);
  EventMgrCoroutine::AddListener<Turn>(Instant("last"), 1);
  bool raiserWentOn = false;
  auto routine = Start(engine::MakeRoutine([&]() -> engine::Routine {
    co_await EventMgrCoroutine::Trigger<Turn>();
    raiserWentOn = true;
  }));
  // The throw at the call costs no frame and the half-way one costs its single NextFrame, so the
  // whole raise takes 1.
  EXPECT_EQ(FramesToFinish(routine), 1);
  EXPECT_TRUE(raiserWentOn);
  EXPECT_EQ(calls, std::vector<std::string>{"last"});
  EXPECT_TRUE(log.Contains("[EventMgrCoroutine] A listener of (anonymous namespace)::Turn failed: at the call"));
  EXPECT_TRUE(log.Contains("[EventMgrCoroutine] A listener of (anonymous namespace)::Turn failed: half-way"));
}

TEST_F(EventMgrCoroutineTest, NoListenersEndsAtOnceAndRemovalWorksAsInTheOtherCentre) {
  auto routine = Start(EventMgrCoroutine::Trigger<Turn>());
  EXPECT_FALSE(routine.IsRunning());

  auto twice = Instant("twice");
  EventMgrCoroutine::AddListener<Turn>(twice);
  EventMgrCoroutine::AddListener<Turn>(twice);
  EventMgrCoroutine::RemoveListener<Turn>(twice);
  // One removal takes out both registrations, and the list goes with its last listener.
  EXPECT_FALSE(EventMgrCoroutine::HasList<Turn>());
}

}  // namespace
