/*
 * Raises coroutine events and checks in which frame each listener is called and how the raiser is
 * affected. Invoke returns a routine that calls the listeners in turn and waits for the routine
 * each one returns, so a test starts it through the fixture and counts frames until it ends.
 * Listeners mostly write their name into calls, whose order is then compared.
 */
#include "framework/cmd/CoroutineEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "RoutineHost.h"
#include "support/LogCapture.h"

using Quillmoor::Cmd::CoroutineEvent;

namespace {

struct Hit {
  int damage = 0;
};

class CoroutineEventTest : public frameworktest::FrameworkTest {
 protected:
  using HitEvent = CoroutineEvent<Hit*, std::string>;
  HitEvent::Listener Instant(const std::string& name) {
    // Not a coroutine itself: the name is recorded at the call and an empty Routine comes back.
    return [this, name](Hit*, std::string) -> engine::Routine {
      calls.push_back(name);
      return {};
    };
  }
  std::vector<std::string> calls;
};

TEST_F(CoroutineEventTest, EveryListenerCostsAtLeastOneFrame) {
  HitEvent event;
  event.AddListener(Instant("a"));
  event.AddListener(Instant("b"));
  event.AddListener(Instant("c"));
  auto routine = Start(event.Invoke(nullptr, "x"));
  EXPECT_EQ(calls, std::vector<std::string>{"a"});
  // "a" is called inside Start, "b" after one frame and "c" after two; the third frame is the cost
  // of "c" itself, after which the routine ends.
  EXPECT_EQ(FramesToFinish(routine), 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(CoroutineEventTest, NoListenersEndsAtTheFirstStep) {
  HitEvent event;
  EXPECT_FALSE(Start(event.Invoke(nullptr, "x")).IsRunning());
  CoroutineEvent<> bare;
  EXPECT_FALSE(Start(bare.Invoke()).IsRunning());
}

TEST_F(CoroutineEventTest, SameListenerIsKeptOnce) {
  HitEvent event;
  auto once = Instant("once");
  event.AddListener(once);
  event.AddListener(once);
  auto routine = Start(event.Invoke(nullptr, "x"));
  FramesToFinish(routine);
  EXPECT_EQ(calls, std::vector<std::string>{"once"});
}

TEST_F(CoroutineEventTest, ListenersShareTheArgumentsAndTheRaiserSeesChanges) {
  CoroutineEvent<Hit*> event;
  event.AddListener([](Hit* hit) {
    return engine::MakeRoutine([hit]() -> engine::Routine {
      co_await engine::NextFrame{};
      hit->damage -= 2;
    });
  });
  std::vector<int> seen;
  event.AddListener([&](Hit* hit) -> engine::Routine {
    // Reached only once the first listener's routine has ended, so it reads 5 - 2 = 3 and not 5.
    seen.push_back(hit->damage);
    return {};
  });
  Hit hit{5};
  bool raiserWentOn = false;
  auto routine = Start(engine::MakeRoutine([&]() -> engine::Routine {
    co_await event.Invoke(&hit);
    raiserWentOn = hit.damage == 3;
  }));
  FramesToFinish(routine);
  EXPECT_EQ(seen, std::vector<int>{3});
  EXPECT_TRUE(raiserWentOn);
}

TEST_F(CoroutineEventTest, ChangesWhileRunningCountFromTheNextInvoke) {
  HitEvent event;
  HitEvent::Listener self;
  auto later = Instant("later");
  auto removed = Instant("removed");
  self = [&](Hit*, std::string) -> engine::Routine {
    calls.push_back("self");
    // The running Invoke keeps its own view of the listeners: removed is still called and later is
    // not, until the second Invoke.
    event.RemoveListener(self);
    event.RemoveListener(removed);
    event.AddListener(later);
    return {};
  };
  event.AddListener(self);
  event.AddListener(removed);
  FramesToFinish(Start(event.Invoke(nullptr, "x")));
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "removed"}));
  calls.clear();
  FramesToFinish(Start(event.Invoke(nullptr, "x")));
  EXPECT_EQ(calls, std::vector<std::string>{"later"});
}

TEST_F(CoroutineEventTest, FailingListenerIsLoggedAndTheRaiserGoesOn) {
  testsupport::LogCapture log;
  HitEvent event;
  // This listener throws at the call, the next one only after a frame inside its routine; both
  // must be caught for "last" to be reached.
  event.AddListener([](Hit*, std::string) -> engine::Routine { throw std::runtime_error("bad skill"); });
  event.AddListener([](Hit*, std::string) {
    return engine::MakeRoutine([]() -> engine::Routine {
      co_await engine::NextFrame{};
      throw std::runtime_error("bad routine");
    });
  });
  event.AddListener(Instant("last"));
  auto routine = Start(event.Invoke(nullptr, "x"));
  FramesToFinish(routine);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(calls, std::vector<std::string>{"last"});
  EXPECT_TRUE(log.Contains("[CoroutineEvent] A listener failed: bad skill"));
  EXPECT_TRUE(log.Contains("[CoroutineEvent] A listener failed: bad routine"));
}

TEST_F(CoroutineEventTest, APendingInvokeOutlivesItsEvent) {
  engine::Routine pending;
  {
    HitEvent event;
    event.AddListener(Instant("still called"));
    // Called while the event exists but first run after it is gone, so the routine may not refer
    // back to the event.
    pending = event.Invoke(nullptr, "x");
  }
  FramesToFinish(Start(std::move(pending)));
  EXPECT_EQ(calls, std::vector<std::string>{"still called"});
}

}  // namespace
