/*
 * Runs short Lua chunks through LuaState and checks what comes back to C++. Run() and Call() do
 * not throw on a script's mistake: they return ok, the values and an error text, so ok is looked
 * at before the values are. Tables and functions come out as references, which are passed back to
 * Get(), Set() and Call(). The later tests cover the limits on what a script may reach, how long
 * it runs and how much memory it takes, and how long references last.
 */
#include "engine/script/LuaState.h"

#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"

namespace {

using engine::script::LuaArgs;
using engine::script::LuaLimits;
using engine::script::LuaState;
using engine::script::LuaType;
using engine::script::LuaValue;

TEST(LuaState, RunsChunksAndCallsTheirFunctionsWithValuesBothWays) {
  LuaState lua;
  auto run = lua.Run("T = { name = 'x', list = { 10, 20 } }\n"
                     "function T.add(a, b, s) return a + b, s .. '!', nil, 1.5 end\n"
                     "return 7, 'seven'",
                     "chunk.lua");
  ASSERT_TRUE(run.ok) << run.error;
  ASSERT_EQ(run.values.size(), 2u);
  EXPECT_EQ(run.values[0].integer, 7);
  EXPECT_EQ(run.values[1].text, "seven");

  LuaValue root = lua.Global("T");
  ASSERT_TRUE(root.IsTable());
  EXPECT_EQ(lua.Get(root.ref, "name").text, "x");
  LuaValue list = lua.Get(root.ref, "list");
  // List positions count from 1 as in Lua, so 2 is the second item. Reading past the end gives nil
  // and not an error.
  EXPECT_EQ(lua.Get(list.ref, 2).integer, 20);
  EXPECT_TRUE(lua.Get(list.ref, 3).IsNil());
  EXPECT_TRUE(lua.Get(root.ref, "missing").IsNil());

  // The nil in the middle of the results keeps its place, so four values arrive and 1.5 is still
  // the fourth. The sum of two integers stays an integer, while 1.5 comes back as a Number.
  auto call = lua.Call(lua.Get(root.ref, "add").ref, {LuaValue::Int(2), LuaValue::Int(3), LuaValue::Str("ok")});
  ASSERT_TRUE(call.ok) << call.error;
  ASSERT_EQ(call.values.size(), 4u);
  EXPECT_EQ(call.values[0].integer, 5);
  EXPECT_EQ(call.values[1].text, "ok!");
  EXPECT_TRUE(call.values[2].IsNil());
  EXPECT_EQ(call.values[3].type, LuaType::Number);

  LuaValue fresh = LuaValue::Table(lua.NewTable());
  lua.Set(fresh.ref, "money", LuaValue::Int(42));
  // Storing the table in T makes it visible to scripts. The chunk below reads the field that C++
  // set.
  lua.Set(root.ref, "ctx", fresh);
  auto read = lua.Run("return T.ctx.money", "read.lua");
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.values[0].integer, 42);
}

TEST(LuaState, ScriptErrorsComeBackAsTextWithTheChunkAndLine) {
  LuaState lua;
  struct Case {
    const char* text;
    const char* message;
  };
  // The cases are an error on the second line, a fault while running, text that does not parse and
  // an error whose value is not a string. The last has no chunk or line, since Lua adds those to
  // string messages only.
  const Case cases[] = {
      {"local x = \n error('boom')", "bad.lua:2: boom"},
      {"return nil + 1", "bad.lua:1: attempt to perform arithmetic on a nil value"},
      {"this is not lua", "bad.lua:1:"},
      {"error({})", "(error object is a table value)"},
  };
  for (const Case& row : cases) {
    auto result = lua.Run(row.text, "bad.lua");
    EXPECT_FALSE(result.ok) << row.text;
    EXPECT_NE(result.error.find(row.message), std::string::npos) << row.text << " -> " << result.error;
  }
  // The state is still usable afterwards.
  EXPECT_TRUE(lua.Run("return 1", "ok.lua").ok);
}

TEST(LuaState, TheSandboxOffersNoFilesProcessesOrNativeCode) {
  LuaState lua;
  for (const char* name : {"os", "io", "package", "debug", "require", "dofile", "loadfile", "load", "coroutine"})
    EXPECT_TRUE(lua.Global(name).IsNil()) << name;
  for (const char* name : {"string", "table", "math", "pairs", "pcall", "setmetatable"})
    EXPECT_FALSE(lua.Global(name).IsNil()) << name;

  // The missing library shows as an ordinary script error about the nil global, raised before
  // anything is executed.
  auto os = lua.Run("os.execute('echo hacked')", "evil.lua");
  EXPECT_FALSE(os.ok);
  EXPECT_NE(os.error.find("global 'os'"), std::string::npos) << os.error;

  // Precompiled chunks are refused: only text loads.
  auto binary = lua.Run(std::string("\x1bLua\x54", 5), "binary.lua");
  EXPECT_FALSE(binary.ok);
  EXPECT_NE(binary.error.find("binary"), std::string::npos) << binary.error;

  testsupport::LogCapture log;
  ASSERT_TRUE(lua.Run("print('hello', 3, {})", "print.lua").ok);
  EXPECT_TRUE(log.Contains("[Lua] hello\t3\ttable"));
}

TEST(LuaState, ALoopThatNeverEndsIsStoppedEvenThroughPcall) {
  LuaState lua(LuaLimits{.instructions = 200'000});
  // Each loop tries another way round the limit. A tail call never fills the stack, and pcall
  // catches the stop itself, so the loop around it would go on if the budget did not end that too.
  // In the last one no single protected call is long.
  const char* loops[] = {
      "while true do end",
      "local function f() return f() end return f()",
      "while true do pcall(function() while true do end end) end",
      "local n = 0 while true do local ok = pcall(error, 'x') n = n + 1 end",
  };
  for (const char* text : loops) {
    auto result = lua.Run(text, "loop.lua");
    EXPECT_FALSE(result.ok) << text;
    EXPECT_NE(result.error.find("instruction budget"), std::string::npos) << text << " -> " << result.error;
  }
  // The budget is per call: a later short call runs.
  auto after = lua.Run("local s = 0 for i = 1, 1000 do s = s + i end return s", "ok.lua");
  ASSERT_TRUE(after.ok) << after.error;
  // The sum of 1 to 1000 is 1000 * 1001 / 2 = 500500, so the loop ran to its end.
  EXPECT_EQ(after.values[0].integer, 500500);
}

TEST(LuaState, AScriptCannotTakeMoreMemoryThanItsCap) {
  // The cap is 4 MiB. The first script asks for 64 MiB in one piece and the second grows by many
  // small tables, so both single large requests and the running total are covered.
  LuaState lua(LuaLimits{.memoryBytes = 4u << 20});
  auto huge = lua.Run("return string.rep('x', 64 * 1024 * 1024)", "huge.lua");
  EXPECT_FALSE(huge.ok);
  auto growing = lua.Run("local t = {} for i = 1, 1e9 do t[i] = {i} end", "grow.lua");
  EXPECT_FALSE(growing.ok);
  EXPECT_NE(growing.error.find("memory"), std::string::npos) << growing.error;
  EXPECT_TRUE(lua.Run("return 1", "ok.lua").ok);
}

TEST(LuaState, FieldReadsNeverRunTheScriptsMetamethods) {
  LuaState lua;
  // Either metamethod would give itself away: __index never returns and __newindex raises an
  // error. Get() and Set() must therefore work on the table's own fields directly.
  ASSERT_TRUE(lua.Run("T = setmetatable({}, { __index = function() while true do end end,"
                      " __newindex = function() error('no') end })",
                      "meta.lua")
                  .ok);
  LuaValue root = lua.Global("T");
  EXPECT_TRUE(lua.Get(root.ref, "anything").IsNil());
  EXPECT_TRUE(lua.Get(root.ref, 1).IsNil());
  lua.Set(root.ref, "x", LuaValue::Int(1));
  EXPECT_EQ(lua.Get(root.ref, "x").integer, 1);
}

TEST(LuaState, RegisteredFunctionsGetTheirArgumentsAndReportWrongOnesAsScriptErrors) {
  LuaState lua;
  std::vector<long long> seen;
  lua.Register("Bridge", "Add", [&](LuaState&, const LuaArgs& args) {
    // The value is recorded after the first argument has been checked and before the second is.
    // This decides which of the failing calls below leave a trace.
    seen.push_back(args.Int(0));
    return std::vector<LuaValue>{LuaValue::Int(args.Int(0) + args.Int(1)), LuaValue::Bool(true)};
  });
  lua.Register("Bridge", "Throw", [](LuaState&, const LuaArgs&) -> std::vector<LuaValue> {
    throw std::runtime_error("native trouble");
  });
  // 3.0 is a float with a whole value, and it is accepted as the integer 3.
  auto ok = lua.Run("local a, b = Bridge.Add(2, 3.0) return a, b", "call.lua");
  ASSERT_TRUE(ok.ok) << ok.error;
  EXPECT_EQ(ok.values[0].integer, 5);
  EXPECT_TRUE(ok.values[1].boolean);

  auto wrong = lua.Run("return Bridge.Add('two', 3)", "call.lua");
  EXPECT_FALSE(wrong.ok);
  EXPECT_NE(wrong.error.find("call.lua:1: bad argument #1 to 'Add' (integer expected, got string)"),
            std::string::npos)
      << wrong.error;
  auto missing = lua.Run("return Bridge.Add(1)", "call.lua");
  EXPECT_NE(missing.error.find("bad argument #2 to 'Add' (integer expected, got no value)"), std::string::npos)
      << missing.error;
  // A C++ exception turns into a Lua error that the script can catch. The run itself succeeds, and
  // pcall returns false with the text.
  auto thrown = lua.Run("return pcall(Bridge.Throw)", "call.lua");
  ASSERT_TRUE(thrown.ok) << thrown.error;
  EXPECT_FALSE(thrown.values[0].boolean);
  EXPECT_NE(thrown.values[1].text.find("native trouble"), std::string::npos);
  // Add(2, 3.0) left 2 and Add(1) left 1 before its missing second argument was noticed.
  // Add('two', 3) failed on its first argument and left nothing.
  EXPECT_EQ(seen, std::vector<long long>({2, 1}));
}

TEST(LuaState, ReferencesAreReleasedByTheirLastCopyAndOutliveTheirStateSafely) {
  engine::script::LuaRef kept;
  {
    LuaState lua;
    ASSERT_TRUE(lua.Run("A = {} B = function() end", "refs.lua").ok);
    const std::size_t before = lua.HeldReferences();
    {
      LuaValue a = lua.Global("A");
      // A copy shares the reference it was made from, so three values here hold only two
      // references.
      LuaValue copy = a;
      LuaValue b = lua.Global("B");
      EXPECT_EQ(lua.HeldReferences(), before + 2);
    }
    EXPECT_EQ(lua.HeldReferences(), before);
    // Held outside the scope on purpose: the state is destroyed first, and the reference must then
    // report itself invalid and still be destroyed without touching the state.
    kept = lua.Global("A").ref;
    EXPECT_TRUE(kept.Valid());
  }
  EXPECT_FALSE(kept.Valid());
}

}  // namespace
