/*
 * Checks the state machine whose states are plain shared objects rather than components, so no
 * scene or frame loop is needed and the test calls Update itself. The states write to a trace
 * owned by the fixture. Without a Logger, errors are caught through the engine log.
 */
#include "framework/fsm/NonMonoFSM.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/LogCapture.h"

using Quillmoor::FSM::NonMonoBaseState;
using Quillmoor::FSM::NonMonoFSM;

namespace {

// Gives each letter its own class, which is what the machine looks states up by.
template <char Name>
class Plain : public NonMonoBaseState {
 public:
  // The vector is borrowed, so it has to stay alive for as long as hooks can be called.
  explicit Plain(std::vector<std::string>* trace) : trace_(trace) {}
  void OnEnter() override { trace_->push_back(std::string(1, Name) + " enter"); }
  void OnUpdate() override { trace_->push_back(std::string(1, Name) + " update"); }
  void OnExit(NonMonoBaseState*) override { trace_->push_back(std::string(1, Name) + " exit"); }

 private:
  std::vector<std::string>* trace_;
};
using PlainA = Plain<'A'>;
using PlainB = Plain<'B'>;
class Unlisted : public NonMonoBaseState {
  void OnEnter() override {}
  void OnUpdate() override {}
  void OnExit(NonMonoBaseState*) override {}
};

class NonMonoFSMTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list alone doesn't start the machine; each test chooses when to initialise it.
    fsm.stateList = {std::make_shared<PlainA>(&trace), std::make_shared<PlainB>(&trace)};
  }
  NonMonoFSM fsm;
  std::vector<std::string> trace;
};

TEST_F(NonMonoFSMTest, SwitchesAndTicksLikeItsTwin) {
  EXPECT_FALSE(fsm.IsCurrentType(typeid(PlainA)));
  fsm.InitDefaultState<PlainA>();
  fsm.AddTransition<PlainA, PlainB>([] { return true; });
  fsm.Update();
  // The single Update leaves A, enters B and updates B. A is never updated, because transitions
  // are tested before the state's own update.
  EXPECT_EQ(trace, (std::vector<std::string>{"A enter", "A exit", "B enter", "B update"}));
  EXPECT_TRUE(fsm.IsCurrentType(typeid(PlainB)));
}

TEST_F(NonMonoFSMTest, RefusedSwitchGoesToTheLoggerWhenOneIsSet) {
  std::vector<std::string> logged;
  fsm.Logger = [&](const std::string& line) { logged.push_back(line); };
  fsm.InitDefaultState<PlainA>();
  fsm.SwitchState<PlainB>(false);
  // No Update has run since the switch to B, so it is still the same frame and the way back to A
  // is refused.
  EXPECT_EQ(fsm.SwitchState<PlainA>(false), nullptr);
  EXPECT_EQ(logged, std::vector<std::string>{"同一帧不能多次切换"});
}

TEST_F(NonMonoFSMTest, MissingStatesAreReportedByFullName) {
  testsupport::LogCapture log;
  EXPECT_EQ(fsm.GetState<PlainA>(), nullptr);  // before InitDefaultState
  // The default class isn't in the list, so the machine stays without a current state.
  fsm.InitDefaultState<Unlisted>();
  EXPECT_EQ(fsm.GetCurrentState(), nullptr);
  EXPECT_EQ(fsm.SwitchState<Unlisted>(true), nullptr);
  fsm.SwitchState(nullptr);
  // One each for the early lookup, the failed initialisation, the switch to Unlisted and the null
  // state.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
  EXPECT_TRUE(log.Contains("State type not found: (anonymous namespace)::Unlisted"));
  EXPECT_TRUE(log.Contains("nextState"));
  EXPECT_TRUE(trace.empty());
}

TEST_F(NonMonoFSMTest, TryGetValueIsTrueOnlyForTheAskedType) {
  double value = 1.0;
  EXPECT_FALSE(fsm.TryGetValue("k", value));
  fsm.SetValue("k", 2.5);
  EXPECT_TRUE(fsm.TryGetValue("k", value));
  EXPECT_EQ(value, 2.5);
  int wrong = 9;
  // The stored double isn't converted to int. The read fails and the 9 becomes 0.
  EXPECT_FALSE(fsm.TryGetValue("k", wrong));
  EXPECT_EQ(wrong, 0);
}

}  // namespace
