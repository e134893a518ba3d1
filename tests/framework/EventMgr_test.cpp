/*
 * Checks the immediate event center: Trigger calls the listeners of a message type before it
 * returns, by descending priority and then in order of registration. Messages derived from
 * IEventMessage are shared by pointer, those from IValueEventMessage are copied for each listener.
 * A raise works on the listeners it began with, so a listener may add or remove others, or itself,
 * while it runs. Lists are kept per message type, so emptying one leaves the others alone unless
 * CleanAll or Init is called.
 */
#include "framework/event/EventMgr.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "RoutineHost.h"
#include "support/LogCapture.h"

using Quillmoor::Event::EventMgr;
using Quillmoor::Event::IEventMessage;
using Quillmoor::Event::IValueEventMessage;

namespace {

struct Ping : IEventMessage {
  int value = 0;
};
struct Other : IEventMessage {};
struct Copied : IValueEventMessage {
  int value = 0;
};

class EventMgrTest : public frameworktest::FrameworkTest {
 protected:
  // A listener that records its name when called.
  EventMgr::Listener<Ping> Record(const std::string& name) {
    // Each call makes a new listener, even for an equal name, so a test that removes one later
    // must keep it in a variable.
    return [this, name](Ping*) { calls.push_back(name); };
  }
  std::vector<std::string> calls;
};

TEST_F(EventMgrTest, CallsByDescendingPriorityThenRegistrationOrder) {
  EventMgr::AddListener<Ping>(Record("first 0"), 0);
  EventMgr::AddListener<Ping>(Record("100"), 100);
  EventMgr::AddListener<Ping>(Record("second 0"), 0);
  EventMgr::AddListener<Ping>(Record("-1"), -1);
  EventMgr::Trigger<Ping>();
  EXPECT_EQ(calls, (std::vector<std::string>{"100", "first 0", "second 0", "-1"}));
}

TEST_F(EventMgrTest, DuplicatesAreCalledEachAndRemovedTogether) {
  auto twice = Record("twice");
  EventMgr::AddListener<Ping>(twice);
  EventMgr::AddListener<Ping>(Record("other"));
  EventMgr::AddListener<Ping>(twice);
  EventMgr::Trigger<Ping>();
  EXPECT_EQ(calls, (std::vector<std::string>{"twice", "other", "twice"}));

  calls.clear();
  // One call takes out both registrations of twice.
  EventMgr::RemoveListener<Ping>(twice);
  EventMgr::Trigger<Ping>();
  EXPECT_EQ(calls, (std::vector<std::string>{"other"}));
}

TEST_F(EventMgrTest, ChangesDuringARaiseCountFromTheNextRaise) {
  EventMgr::Listener<Ping> late = Record("late");
  EventMgr::Listener<Ping> removed = Record("removed");
  EventMgr::Listener<Ping> self;
  // self is captured by reference because the body has to name the very delegate being assigned
  // here; the variable must therefore outlive the raises.
  self = [&](Ping*) {
    calls.push_back("self");
    EventMgr::RemoveListener<Ping>(self);
    EventMgr::RemoveListener<Ping>(removed);
    // Priority 100 would put late ahead of the others, yet the current raise leaves it out.
    EventMgr::AddListener<Ping>(late, 100);
  };
  EventMgr::AddListener<Ping>(self);
  EventMgr::AddListener<Ping>(removed);

  EventMgr::Trigger<Ping>();
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "removed"}));
  calls.clear();
  EventMgr::Trigger<Ping>();
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(EventMgrTest, ClassMessageIsSharedAndItsChangesReachTheRaiser) {
  std::vector<int> seen;
  EventMgr::AddListener<Ping>([&](Ping* m) { m->value += 5; });
  EventMgr::AddListener<Ping>([&](Ping* m) {
    seen.push_back(m->value);
    m->value *= 2;
  });
  Ping message;
  message.value = 1;
  EventMgr::Trigger<Ping>(&message);
  // 1 + 5 = 6 is what the second listener reads, and its doubling to 12 lands in the caller's
  // message.
  EXPECT_EQ(seen, std::vector<int>{6});
  EXPECT_EQ(message.value, 12);
}

TEST_F(EventMgrTest, ValueMessageIsCopiedForEachListener) {
  std::vector<int> seen;
  auto changeOwnCopy = [&](Copied m) {
    seen.push_back(m.value);
    m.value = 99;
  };
  EventMgr::AddListener<Copied>(changeOwnCopy);
  EventMgr::AddListener<Copied>(changeOwnCopy);
  Copied message;
  message.value = 3;
  EventMgr::Trigger<Copied>(message);
  EXPECT_EQ(seen, (std::vector<int>{3, 3}));
}

TEST_F(EventMgrTest, EmptyRaisesAndUnknownTypesAreHarmless) {
  bool sawNull = false;
  EventMgr::Trigger<Ping>();
  EventMgr::RemoveListener<Ping>(Record("never added"));
  // Without an argument this removes all listeners of the type; here there are none to remove.
  EventMgr::RemoveListener<Ping>();

  EventMgr::AddListener<Ping>([&](Ping* m) { sawNull = m == nullptr; });
  // A null listener must not break the raise that follows.
  EventMgr::AddListener<Ping>(nullptr);
  EventMgr::Trigger<Ping>();
  EXPECT_TRUE(sawNull);
  EXPECT_FALSE(EventMgr::HasList<Other>());
}

TEST_F(EventMgrTest, RemovingTheLastListenerRemovesTheList) {
  auto only = Record("only");
  EventMgr::AddListener<Ping>(only);
  EventMgr::AddListener<Other>([](Other*) {});
  ASSERT_TRUE(EventMgr::HasList<Ping>());
  EventMgr::RemoveListener<Ping>(only);
  EXPECT_FALSE(EventMgr::HasList<Ping>());

  EventMgr::RemoveListener<Other>();
  EXPECT_FALSE(EventMgr::HasList<Other>());
}

TEST_F(EventMgrTest, FailingListenerIsLoggedAndTheOthersStillRun) {
  testsupport::LogCapture log;
  EventMgr::AddListener<Ping>(Record("before"), 10);
  EventMgr::AddListener<Ping>([](Ping*) { throw std::runtime_error("broken buff"); }, 5);
  // An int is not a std::exception, so there is no what() to log and the text is "unknown error";
  // it still counts as one of the two errors.
  EventMgr::AddListener<Ping>([](Ping*) { throw 42; }, 5);
  EventMgr::AddListener<Ping>(Record("after"), 0);
  EventMgr::Trigger<Ping>();
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains("[EventMgr] A listener of (anonymous namespace)::Ping failed: broken buff"));
  EXPECT_TRUE(log.Contains("failed: unknown error"));
}

TEST_F(EventMgrTest, CleanAllAndInitEmptyEveryType) {
  EventMgr::AddListener<Ping>(Record("gone"));
  EventMgr::AddListener<Other>([](Other*) {});
  EventMgr::CleanAll();
  EXPECT_FALSE(EventMgr::HasList<Ping>());
  EXPECT_FALSE(EventMgr::HasList<Other>());
  EventMgr::AddListener<Ping>(Record("gone"));
  // Init is checked through a raise: had the listener survived, calls would not be empty.
  EventMgr::Init();
  EventMgr::Trigger<Ping>();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
