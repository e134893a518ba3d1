// Whether a frame at given clock readings would resume a routine, as the
// headless clock asks before each frame it may pass idle. The answer is kept
// between asks; these cases change the waits between two asks.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

Routine Seconds(float seconds) { co_await WaitSeconds{seconds}; }
Routine RealSeconds(float seconds) { co_await WaitRealSeconds{seconds}; }
Routine Frame() { co_await NextFrame{}; }
// The condition is taken by value and moved into a local, so it lives in the coroutine's frame for
// as long as the routine is suspended. The caller's function object may be gone by then.
Routine Until(std::function<bool()> condition, float limit) {
  WaitUntil wait{std::move(condition), limit};
  co_await wait;
}
Routine While(std::function<bool()> condition) {
  WaitWhile wait{std::move(condition)};
  co_await wait;
}
Routine EndOf(Coroutine other) { co_await other; }

// No finite clock reading reaches this limit, so a wait that uses it can become due through its
// condition alone.
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// What a case starts and changes: routines on a host, and a flag its conditions read.
struct Scene {
  Host* host = nullptr;
  // Conditions capture the scene by reference, so a change to the flag shows at the next ask
  // without starting the routine again.
  bool flag = false;
  // Handles stay in start order, because cases pick a routine by index when they stop or await it.
  std::vector<Coroutine> started;
  void Start(Routine routine) { started.push_back(host->StartCoroutine(std::move(routine))); }
};

// The two clocks are set independently and may go backwards from one reading to the next. Pairs
// such as 1.0 and 0.0 show which clock made a wait due.
struct Reading {
  double time;
  double unscaledTime;
  bool due;
};

struct DueCase {
  std::string name;
  std::function<void(Scene&)> start;
  std::vector<Reading> before;
  std::function<void(Scene&)> change;  // between the two sets of readings; may be empty
  std::vector<Reading> after;
};

// Gets the answer by visiting the due routines, as a second path that must agree with AnyDueAt.
bool AnyVisited(double time, double unscaledTime) {
  bool any = false;
  RoutineScheduler::ForEachDueAt(time, unscaledTime, [&](const RoutineTask&) { any = true; });
  return any;
}

std::vector<DueCase> DueCases() {
  return {
      {"a wait of seconds ends at its time on the scaled clock",
       [](Scene& s) { s.Start(Seconds(1.0f)); },
       {{0.5, 5.0, false}, {1.0, 0.0, true}},
       nullptr,
       {}},
      {"a wait of real seconds ends at its time on the unscaled clock",
       [](Scene& s) { s.Start(RealSeconds(1.0f)); },
       {{5.0, 0.5, false}, {0.0, 1.0, true}},
       nullptr,
       {}},
      {"the earliest end of several waits counts",
       [](Scene& s) {
         // At 0.9 and 1.9 nothing has ended. At 1.0 scaled the one-second wait is over, and at 2.0
         // unscaled the real-time wait is. The longest wait stands first, so start order cannot
         // pass for the earliest end.
         s.Start(Seconds(3.0f));
         s.Start(RealSeconds(2.0f));
         s.Start(Seconds(1.0f));
       },
       {{0.9, 1.9, false}, {1.0, 0.0, true}, {0.0, 2.0, true}},
       nullptr,
       {}},
      {"a wait for the next frame is due at once", [](Scene& s) { s.Start(Frame()); }, {{0.0, 0.0, true}}, nullptr, {}},
      {"a wait until a condition ends at its time limit",
       [](Scene& s) { s.Start(Until([] { return false; }, 2.0f)); },
       {{1.0, 9.0, false}, {2.0, 0.0, true}},
       nullptr,
       {}},
      {"a wait until a condition ends when it turns true",
       [](Scene& s) { s.Start(Until([&s] { return s.flag; }, kNoLimit)); },
       {{1.0, 1.0, false}},
       [](Scene& s) { s.flag = true; },
       {{1.0, 1.0, true}}},
      {"a wait while a condition holds ends when it fails",
       [](Scene& s) {
         s.flag = true;
         s.Start(While([&s] { return s.flag; }));
       },
       {{1.0, 1.0, false}},
       [](Scene& s) { s.flag = false; },
       {{1.0, 1.0, true}}},
      {"a wait with no condition is due at once",
       [](Scene& s) {
         // Five seconds have not passed at reading 0.0, so only the wait with the null condition
         // can make the answer true.
         s.Start(Seconds(5.0f));
         s.Start(Until(nullptr, kNoLimit));
       },
       {{0.0, 0.0, true}},
       nullptr,
       {}},
      {"a wait on a routine ends when that routine is stopped",
       [](Scene& s) {
         s.Start(Seconds(10.0f));
         // The awaited routine has to be started first, since its handle is read from the list
         // here. Stopping it at 1.0, well before its ten seconds are up, must release this wait.
         s.Start(EndOf(s.started[0]));
       },
       {{1.0, 1.0, false}},
       [](Scene& s) { RoutineScheduler::Stop(s.started[0].Task()); },
       {{1.0, 1.0, true}}},
      {"a wait begun after the last answer counts",
       [](Scene& s) { s.Start(Seconds(10.0f)); },
       {{1.0, 1.0, false}},
       [](Scene& s) { s.Start(Frame()); },
       {{1.0, 1.0, true}}},
      {"a stopped routine is due no longer",
       [](Scene& s) {
         s.Start(Seconds(10.0f));
         // This wait alone makes the first answer true. Once it is stopped, the ten-second wait
         // decides: false at 1.0, true at 10.0.
         s.Start(Frame());
       },
       {{1.0, 1.0, true}},
       [](Scene& s) { RoutineScheduler::Stop(s.started[1].Task()); },
       {{1.0, 1.0, false}, {10.0, 0.0, true}}},
      {"a routine that ended leaves its earlier end behind",
       [](Scene& s) {
         s.Start(Seconds(1.0f));
         s.Start(Seconds(4.0f));
       },
       {{1.0, 0.0, true}},
       [](Scene& s) { RoutineScheduler::Stop(s.started[0].Task()); },
       {{1.0, 0.0, false}, {4.0, 0.0, true}}},
  };
}

class RoutineDueTest : public testsupport::EngineTest {};

TEST_F(RoutineDueTest, EachKindOfWaitIsDueWhenItsEndComes) {
  for (const DueCase& c : DueCases()) {
    SCOPED_TRACE(c.name);
    // The scheduler is static, so a routine left from the previous case could turn an expected
    // false into true.
    testsupport::ResetStatics();
    Scene scene;
    scene.host = GameObject::Create("host")->AddComponent<Host>();
    c.start(scene);
    const auto check = [](const std::vector<Reading>& readings) {
      for (const Reading& r : readings) {
        SCOPED_TRACE("at " + std::to_string(r.time) + " s, " + std::to_string(r.unscaledTime) + " s unscaled");
        // Asking must resume nothing: the same routines have to answer every reading in the list,
        // and both ways of asking.
        EXPECT_EQ(RoutineScheduler::AnyDueAt(r.time, r.unscaledTime), r.due);
        EXPECT_EQ(AnyVisited(r.time, r.unscaledTime), r.due);
      }
    };
    // These asks come before the change so that an answer is already kept when the waits alter.
    // Without them a stale answer could not show.
    check(c.before);
    // Calling an empty std::function throws, and many cases have no change.
    if (c.change) c.change(scene);
    check(c.after);
  }
}

// Conditions may read or change anything, so they are asked in the order the
// routines started, and none after the first routine found due.
TEST_F(RoutineDueTest, ConditionsAreAskedInOrderUpToTheFirstRoutineDue) {
  std::vector<std::string> asked;
  const auto answering = [&asked](const char* name, bool answer) -> std::function<bool()> {
    return [&asked, name, answer] {
      asked.push_back(name);
      return answer;
    };
  };
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  host->StartCoroutine(Until(answering("first", false), kNoLimit));
  host->StartCoroutine(Seconds(1.0f));
  host->StartCoroutine(While(answering("second", true)));
  host->StartCoroutine(Until(answering("third", true), kNoLimit));
  host->StartCoroutine(Until(answering("fourth", true), kNoLimit));

  // At 0.5 the first condition is false, the one-second wait is not over and the second condition
  // still holds its routine back. The third is true and ends the search, so the fourth is not
  // asked. The list was not cleared after the starts, so the match also shows that starting asks
  // no condition.
  EXPECT_TRUE(RoutineScheduler::AnyDueAt(0.5, 0.5));
  EXPECT_EQ(asked, (std::vector<std::string>{"first", "second", "third"}));

  asked.clear();
  // Now the timed wait, second in start order, is due. Only the condition before it is asked.
  EXPECT_TRUE(RoutineScheduler::AnyDueAt(1.0, 0.0));
  EXPECT_EQ(asked, (std::vector<std::string>{"first"}));
}

TEST_F(RoutineDueTest, AConditionThatStopsALaterRoutineIsHeardAtOnce) {
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  Coroutine later;
  // The handle is captured by reference because it is assigned only after this routine has
  // started. The condition reads it when the scheduler asks.
  host->StartCoroutine(Until(
      [&] {
        RoutineScheduler::Stop(later.Task());
        return false;
      },
      kNoLimit));
  later = host->StartCoroutine(Frame());
  // The later routine waits for the next frame and would be due at once, but the earlier condition
  // stops it before its turn. An answer worked out before asking the conditions would wrongly be
  // true.
  EXPECT_FALSE(RoutineScheduler::AnyDueAt(0.0, 0.0));
}

}  // namespace
