/*
 * Checks call order, timing and changes during a run for an event whose listeners are coroutines.
 * Instant makes listeners that append their name to the shared calls vector and return an empty
 * routine, so once RunToEnd has stepped the invoke to its end, calls holds the order in which they
 * ran. The event arguments are null because no listener here reads them.
 */
#include "framework/cmd/PrioritizedCoroutineEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RoutineHost.h"

using Quillmoor::Cmd::PrioritizedCoroutineEvent;

namespace {

struct Hit {};
struct Driver {};

class PrioritizedCoroutineEventTest : public frameworktest::FrameworkTest {
 protected:
  using HurtEvent = PrioritizedCoroutineEvent<Hit*, Driver*>;
  HurtEvent::Listener Instant(const std::string& name) {
    return [this, name](Hit*, Driver*) -> engine::Routine {
      calls.push_back(name);
      return {};
    };
  }
  void RunToEnd(HurtEvent& event) { FramesToFinish(Start(event.Invoke(nullptr, nullptr))); }
  std::vector<std::string> calls;
};

TEST_F(PrioritizedCoroutineEventTest, RunsByPriorityThenFirstRegistration) {
  const std::vector<std::pair<std::string, int>> registrations = {
      {"0 first", 0}, {"10", 10}, {"100", 100}, {"0 second", 0}, {"20", 20}};
  HurtEvent event;
  for (auto& [name, priority] : registrations) event.AddListener(Instant(name), priority);
  RunToEnd(event);
  EXPECT_EQ(calls, (std::vector<std::string>{"100", "20", "10", "0 first", "0 second"}));
}

TEST_F(PrioritizedCoroutineEventTest, RegisteringAgainChangesOnlyThePriority) {
  HurtEvent event;
  auto a = Instant("A");
  event.AddListener(a, 0);
  event.AddListener(Instant("B"), 20);
  // A moves from 0 to 20 and ties with B, yet still runs first: registering again keeps the
  // original place among equals and adds no second call.
  event.AddListener(a, 20);
  RunToEnd(event);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
}

TEST_F(PrioritizedCoroutineEventTest, ThreeListenersReturningNothingTakeThreeFrames) {
  HurtEvent event;
  for (const char* name : {"a", "b", "c"}) event.AddListener(Instant(name), 0);
  auto routine = Start(event.Invoke(nullptr, nullptr));
  // An empty routine still costs its listener one frame; with no listeners the invoke ends inside
  // Start.
  EXPECT_EQ(FramesToFinish(routine), 3);

  HurtEvent empty;
  EXPECT_FALSE(Start(empty.Invoke(nullptr, nullptr)).IsRunning());
}

TEST_F(PrioritizedCoroutineEventTest, RemovalAndPriorityChangesWhileRunningCountFromTheNextInvoke) {
  HurtEvent event;
  HurtEvent::Listener self;
  auto raised = Instant("raised");
  // Captures by reference so that the body can pass self, which is assigned only here, to
  // RemoveListener.
  self = [&](Hit*, Driver*) -> engine::Routine {
    calls.push_back("self");
    event.RemoveListener(self);
    event.AddListener(raised, 100);
    return {};
  };
  event.AddListener(self, 50);
  event.AddListener(Instant("middle"), 10);
  event.AddListener(raised, 0);
  event.AddListener(nullptr, 1000);
  event.RemoveListener(nullptr);
  RunToEnd(event);
  // The running invoke keeps its order of 50, 10, 0; the next one has lost self and runs raised at
  // 100 before middle.
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "middle", "raised"}));
  calls.clear();
  RunToEnd(event);
  EXPECT_EQ(calls, (std::vector<std::string>{"raised", "middle"}));
}

}  // namespace
