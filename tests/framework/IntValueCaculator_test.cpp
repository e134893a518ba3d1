/*
 * Feeds a number through a calculator's passes and checks the outcome. Passes run by ascending
 * priority and then by key in byte order, each taking the previous result as its input. They are
 * either described by a PassInfo or given as a function, and both kinds share one set of keys.
 */
#include "framework/IntValueCaculator.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

using Calc = Quillmoor::IntValueCaculator::IntValueCaculater;
using Mode = Calc::PassMode;

// The defaults are neutral, so a caller names only the value its mode uses.
Calc::PassInfo Pass(std::string key, int priority, Mode mode, int add = 0, float multiply = 1.0f, int override_ = 0) {
  Calc::PassInfo pass;
  pass.Key = std::move(key);
  pass.Priority = priority;
  pass.Mode = mode;
  pass.AddValue = add;
  pass.MultiplyValue = multiply;
  pass.OverrideValue = override_;
  return pass;
}

TEST(IntValueCaculator, NoPassesKeepsTheOrigin) {
  Calc calc;
  EXPECT_EQ(calc.GetResult(7), 7);
}

TEST(IntValueCaculator, EqualPrioritiesRunInOrdinalKeyOrderLowerPriorityFirst) {
  Calc calc;
  calc.UpsertPass(Pass("b", 1, Mode::Add, 2));
  calc.UpsertPass(Pass("a", 1, Mode::Multiply, 0, 2.0f));
  EXPECT_EQ(calc.GetResult(3), 8);  // a: 6, then b: 8

  // Priority 0 puts this pass ahead of both others although its key sorts last. It discards the 3,
  // and 10 * 2 + 2 gives 22.
  calc.UpsertPass(Pass("z", 0, Mode::Override, 0, 1.0f, 10));
  EXPECT_EQ(calc.Passes().front().Key, "z");
  EXPECT_EQ(calc.GetResult(3), 22);  // 10, *2, +2

  // Ordinal: upper case sorts before lower case.
  calc.ClearPass();
  calc.AddPass("b", 1, [](int v) { return v * 10; });
  calc.AddPass("B", 1, [](int v) { return v + 1; });
  // "B" runs first: (1 + 1) * 10 = 20. With "b" first it would be 1 * 10 + 1 = 11.
  EXPECT_EQ(calc.GetResult(1), 20);
}

TEST(IntValueCaculator, MultiplyRoundsHalvesToEven) {
  struct Row { float factor; int in; int out; };
  // 2.5 becomes 2 and 3.5 becomes 4, with the same on the negative side, and 4.5 becomes 4.
  // Rounding halves away from zero would fail on 2.5, and cutting off the fraction would fail on
  // 3.5. The last two rows have no half to settle.
  for (Row row : {Row{0.5f, 5, 2}, Row{0.5f, 7, 4}, Row{0.5f, -5, -2}, Row{0.5f, -7, -4}, Row{1.5f, 3, 4},
                  Row{0.5f, 6, 3}, Row{0.3f, 10, 3}}) {
    Calc calc;
    calc.UpsertPass(Pass("m", 1, Mode::Multiply, 0, row.factor));
    EXPECT_EQ(calc.GetResult(row.in), row.out) << row.factor << " x " << row.in;
  }
}

TEST(IntValueCaculator, AddAppliesToTheOverriddenValue) {
  Calc calc;
  calc.UpsertPass(Pass("a", 1, Mode::Override, 0, 1.0f, 10));
  calc.UpsertPass(Pass("b", 1, Mode::Add, 1));
  // The override throws away -50, then the add gives 10 + 1. In the opposite order the add would
  // be lost and the result would be 10.
  EXPECT_EQ(calc.GetResult(-50), 11);
}

TEST(IntValueCaculator, SameKeyReplacesThePass) {
  Calc calc;
  calc.AddPass("Power", 1, [](int v) { return v + 1; });
  calc.AddPass("Power", 1, [](int v) { return v + 5; });
  EXPECT_EQ(calc.Count(), 1);
  // 5 means only the second function ran; keeping both would give 6.
  EXPECT_EQ(calc.GetResult(0), 5);

  // A described pass replaces a function under the same key, even with another priority. Otherwise
  // the result would be 7.
  calc.UpsertPass(Pass("Power", 0, Mode::Add, 2));
  EXPECT_EQ(calc.Count(), 1);
  EXPECT_EQ(calc.GetResult(0), 2);
}

TEST(IntValueCaculator, BadArgumentsAreLoggedAndIgnored) {
  testsupport::LogCapture log;
  Calc calc;
  EXPECT_FALSE(calc.AddPass("", 1, [](int v) { return v; }));
  EXPECT_TRUE(log.Contains("Pass key can not be null or empty."));
  EXPECT_TRUE(log.Contains("'key'"));
  EXPECT_FALSE(calc.AddPass("x", 1, nullptr));
  EXPECT_TRUE(log.Contains("'op'"));
  EXPECT_FALSE(calc.UpsertPass(Pass("", 1, Mode::Add, 1)));
  EXPECT_TRUE(log.Contains("'passInfo'"));
  EXPECT_EQ(calc.Count(), 0);
}

TEST(IntValueCaculator, RemovePassOfUnknownOrEmptyKeyDoesNothing) {
  Calc calc;
  calc.UpsertPass(Pass("a", 1, Mode::Add, 1));
  calc.UpsertPass(Pass("b", 2, Mode::Add, 2));
  calc.RemovePass("missing");
  calc.RemovePass("");
  EXPECT_EQ(calc.Count(), 2);
  calc.RemovePass("a");
  ASSERT_EQ(calc.Count(), 1);
  EXPECT_EQ(calc.GetResult(0), 2);
  // Removing "a" moves "b" to the front. A stale position would add a second "b" or change the
  // wrong entry.
  calc.UpsertPass(Pass("b", 2, Mode::Add, 3));  // the index still finds "b" after the removal
  EXPECT_EQ(calc.Count(), 1);
  EXPECT_EQ(calc.GetResult(0), 3);
}

}  // namespace
