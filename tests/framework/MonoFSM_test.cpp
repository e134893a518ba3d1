/*
 * Drives a MonoFSM whose states are components and records their hooks in a shared trace.
 * InitDefaultState must come first: it makes the listed states findable by class and enters the
 * default one. After that a switch comes either from a direct SwitchState call or from a
 * transition tested during Update, which the Machine component calls once per Step. The tests
 * compare the trace to pin the order of exit, enter and update.
 */
#include "framework/fsm/MonoFSM.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoutineHost.h"
#include "engine/GameObject.h"
#include "support/LogCapture.h"

using Quillmoor::FSM::MonoBaseState;
using Quillmoor::FSM::MonoFSM;

namespace {

// Shared by every state in these tests, so SetUp empties it for each one.
std::vector<std::string> trace;

// The machine finds states by class, so each letter has to be a type of its own.
template <char Name>
class State : public MonoBaseState {
 public:
  // When set, entering this state switches straight on, as a state may.
  std::function<void(MonoFSM&)> onEnterSwitch;
  MonoFSM* Owner() const { return fsm; }

  void OnEnter() override {
    // Recorded before the nested switch below, so the trace shows the order in which the hooks
    // were entered.
    trace.push_back(std::string(1, Name) + " enter");
    if (onEnterSwitch) onEnterSwitch(*fsm);
  }
  void OnUpdate() override { trace.push_back(std::string(1, Name) + " update"); }
  void OnExit(MonoBaseState* next) override {
    trace.push_back(std::string(1, Name) + " exit to " + (next ? Label(next) : "none"));
  }
  // Defined further down, because it names the three aliases that depend on this template.
  static std::string Label(MonoBaseState* state);
};
using StateA = State<'A'>;
using StateB = State<'B'>;
using StateC = State<'C'>;

// A state class the machine never holds.
class NeverHeld : public MonoBaseState {
 public:
  void OnEnter() override {}
  void OnUpdate() override { trace.push_back("never held update"); }
  void OnExit(MonoBaseState*) override {}
};

template <char Name>
std::string State<Name>::Label(MonoBaseState* state) {
  if (dynamic_cast<StateA*>(state)) return "A";
  if (dynamic_cast<StateB*>(state)) return "B";
  if (dynamic_cast<StateC*>(state)) return "C";
  return "?";
}

// Ticks its machine once a frame, as the battle manager does.
class Machine : public engine::Behaviour {
 public:
  MonoFSM fsm;
  void Update() override { fsm.Update(); }
};

class MonoFSMTest : public frameworktest::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    trace.clear();
    auto* object = engine::GameObject::Create("Battle");
    machine = object->AddComponent<Machine>();
    a = object->AddComponent<StateA>();
    b = object->AddComponent<StateB>();
    c = object->AddComponent<StateC>();
    // Only fills the list. The machine has no current state until InitDefaultState runs, and some
    // tests rely on that gap.
    machine->fsm.stateList = {a, b, c};
  }
  MonoFSM& fsm() { return machine->fsm; }
  // Drops the "A enter" entry, so that tests see only what they cause themselves.
  void Init() {
    fsm().InitDefaultState<StateA>();
    trace.clear();
  }

  Machine* machine = nullptr;
  StateA* a = nullptr;
  StateB* b = nullptr;
  StateC* c = nullptr;
};

TEST_F(MonoFSMTest, InitEntersTheDefaultStateAndOwnsEveryState) {
  EXPECT_FALSE(fsm().IsInitialized());
  fsm().InitDefaultState<StateA>();
  EXPECT_TRUE(fsm().IsInitialized());
  EXPECT_EQ(trace, std::vector<std::string>{"A enter"});
  EXPECT_EQ(fsm().GetCurrentState(), a);
  EXPECT_EQ(fsm().GetState<StateC>(), c);
  // C was never entered, yet it already knows its machine: ownership is given to the whole list at
  // the start.
  EXPECT_EQ(c->Owner(), &fsm());
  EXPECT_TRUE(fsm().IsCurrentType(typeid(StateA)));
  // The match is on the exact class; a base class of the current state doesn't count.
  EXPECT_FALSE(fsm().IsCurrentType(typeid(MonoBaseState)));
}

TEST_F(MonoFSMTest, OnlyTheFirstHoldingTransitionFiresThenTheNewStateUpdates) {
  Init();
  int ended = 0;
  fsm().AddTransition<StateB, StateC>([] { return true; });  // not from the current class
  fsm().AddTransition<StateA, NeverHeld>([] { return true; });  // target not held: passed over
  // The first transition in order that starts from A and has a held target. The one to C below
  // also holds but is never reached.
  fsm().AddTransition<StateA, StateB>([] { return true; }).OnTransitionEnd = [&] { ++ended; };
  fsm().AddTransition<StateA, StateC>([] { return true; });
  Step();
  // One tick makes the switch and then updates the new state, so B updates and A doesn't. B to C
  // holds too, but has to wait for the next tick.
  EXPECT_EQ(trace, (std::vector<std::string>{"A exit to B", "B enter", "B update"}));
  EXPECT_EQ(ended, 1);

  // Transitions out of the new class are tested from the next tick on.
  trace.clear();
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"B exit to C", "C enter", "C update"}));
}

TEST_F(MonoFSMTest, ASecondRestrictedSwitchInOneFrameIsRefused) {
  Init();
  testsupport::LogCapture log;
  EXPECT_EQ(fsm().SwitchState<StateB>(false), b);
  // Passing false accepts the limit of one switch per frame. The refusal returns null and leaves B
  // in place.
  EXPECT_EQ(fsm().SwitchState<StateC>(false), nullptr);
  EXPECT_EQ(fsm().GetCurrentState(), b);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].first, engine::LogLevel::Info);
  EXPECT_EQ(log.Lines()[0].second, "同一帧不能多次切换");

  // Passing true ignores the limit, even in a frame that has already switched.
  EXPECT_EQ(fsm().SwitchState<StateA>(true), a);
  Step();  // the tick clears the frame flag
  EXPECT_EQ(fsm().SwitchState<StateC>(false), c);
}

TEST_F(MonoFSMTest, SwitchingToTheCurrentClassCallsNoHookButCountsAsTheFramesSwitch) {
  Init();
  EXPECT_EQ(fsm().SwitchState<StateA>(false), a);
  EXPECT_TRUE(trace.empty());
  // Although the switch from A to A ran no hook, it used up the frame, so this one is refused.
  EXPECT_EQ(fsm().SwitchState<StateB>(false), nullptr);
}

TEST_F(MonoFSMTest, AStateMaySwitchOnInsideItsOnEnter) {
  Init();
  // Needs true, because the switch to B is still in progress in the same frame.
  b->onEnterSwitch = [](MonoFSM& machine) { machine.SwitchState<StateC>(true); };
  // Returns the state that was asked for, not the one the machine ends in: B comes back while C is
  // current.
  EXPECT_EQ(fsm().SwitchState<StateB>(true), b);
  EXPECT_EQ(trace, (std::vector<std::string>{"A exit to B", "B enter", "B exit to C", "C enter"}));
  EXPECT_EQ(fsm().GetCurrentState(), c);
}

TEST_F(MonoFSMTest, ClassesTheMachineDoesNotHoldAreLoggedAndChangeNothing) {
  testsupport::LogCapture log;
  EXPECT_EQ(fsm().GetState<StateA>(), nullptr);  // not initialised yet
  Init();
  EXPECT_EQ(fsm().GetState<NeverHeld>(), nullptr);
  EXPECT_EQ(fsm().SwitchState<NeverHeld>(true), nullptr);
  EXPECT_EQ(fsm().GetCurrentState(), a);
  EXPECT_TRUE(trace.empty());
  // One each for the lookup before initialisation, the lookup of NeverHeld and the switch to it.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains("[MonoFSM] State type not found: (anonymous namespace)::NeverHeld"));
}

TEST_F(MonoFSMTest, ASecondStateOfOneClassIsLeftOut) {
  testsupport::LogCapture log;
  auto* extra = engine::GameObject::Create("Extra")->AddComponent<StateB>();
  fsm().stateList.push_back(extra);
  Init();
  // The state that comes first in the list keeps the class; the later one can't be found.
  EXPECT_EQ(fsm().GetState<StateB>(), b);
  EXPECT_TRUE(log.Contains("[MonoFSM] Two states of class"));
}

TEST_F(MonoFSMTest, NoTickWithoutALiveCurrentState) {
  bool asked = false;
  // The assignment both records that the condition was asked and makes it true.
  fsm().AddTransition<StateA, StateB>([&] { return asked = true; });
  Step();
  EXPECT_FALSE(asked);
  EXPECT_TRUE(trace.empty());

  Init();
  auto* lone = engine::GameObject::Create("Lone");
  auto* d = lone->AddComponent<NeverHeld>();
  // Switching by pointer takes a state that isn't in the list. It sits on its own object, so it
  // can be destroyed while the machine keeps ticking.
  fsm().SwitchState(d);
  engine::Destroy(lone);
  Step();  // destroyed at the end of this frame, after its update
  // Drops what the state did in its last frame. From here on an update would mean the machine had
  // called a destroyed state.
  trace.clear();
  Step();
  EXPECT_TRUE(trace.empty());
}

TEST_F(MonoFSMTest, TryGetValueAnswersOnlyForAStoredValueOfTheAskedType) {
  int number = 7;
  std::string text = "left over";
  EXPECT_FALSE(fsm().TryGetValue("turn", number));
  // A failed read doesn't leave the output alone: the 7 is overwritten with the type's default.
  EXPECT_EQ(number, 0);

  fsm().SetValue("turn", 3);
  fsm().SetValue("turn", 4);
  EXPECT_TRUE(fsm().TryGetValue("turn", number));
  EXPECT_EQ(number, 4);
  // The key exists but holds an int, so asking for a string fails and empties the text.
  EXPECT_FALSE(fsm().TryGetValue("turn", text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(fsm().TryGetValue("other", number));
}

}  // namespace
