// Typed lines against a small command set: every parameter type, defaults,
// missing, empty and extra words, lines that name no command, failures raised
// by a command, and the exact error texts.
#include <gtest/gtest.h>

#include "console/ArgParser.h"
#include "console/CommandExecuter.h"
#include "console/CommandMachine.h"
#include "console/ConsoleTestCommands.h"
#include "support/LogCapture.h"

namespace {

using namespace Quillmoor::SimpleConsole;

// The machine is built anew for each test and must be declared before the executer that takes it.
// The recorded calls live in a static shared by the whole program, so SetUp has to empty them.
class CommandExecuterTest : public ::testing::Test {
 protected:
  void SetUp() override { consoletests::Calls().clear(); }
  CommandMachine machine{consoletests::TestCollection().Commands()};
  CommandExecuter executer{machine};
};

// One typed line and its whole outcome. A row fills either call or error: a line that fails to
// parse must not reach its command.
struct LineCase {
  const char* line;
  const char* call;   // recorded call; empty when nothing is called
  const char* error;  // the failure text; empty for success
};

// Numbers are checked at the edge of 32 bits: 2147483648 is one too large, while -2147483648 still
// fits. In "events open  abc" the second blank produces an empty word, which counts as a missing
// parameter even though abc follows. Words after the last parameter are ignored, so "win now
// please" just wins. A bare "draw" falls back to its default of 1, and "hand 6" picks the member
// by number.
const LineCase kLines[] = {
    {"money add 50", "money add 50", ""},
    {"money add -7", "money add -7", ""},
    {"money add +7", "money add 7", ""},
    {"money add", "", "错误：缺少必要参数 'value'"},
    {"money add abc", "", "参数 'value' 错误: 需要 Int32 类型"},
    {"money add 5x", "", "参数 'value' 错误: 需要 Int32 类型"},
    {"money add 2147483648", "", "参数 'value' 错误: Value was either too large or too small for an Int32."},
    {"money add -2147483648", "money add -2147483648", ""},
    {"camera fixed 1", "camera fixed true", ""},
    {"camera fixed TRUE", "camera fixed true", ""},
    {"camera fixed False", "camera fixed false", ""},
    {"camera fixed 0", "camera fixed false", ""},
    {"camera fixed yes", "", "参数 'isFixed' 错误: 需要 Boolean 类型"},
    {"scale set 1.5", "scale set 1.500000", ""},
    {"scale set -2", "scale set -2.000000", ""},
    {"scale set x", "", "参数 'value' 错误: 需要 Single 类型"},
    {"hand sunflower", "hand Sunflower", ""},
    {"hand PEASHOOTER", "hand PeaShooter", ""},
    {"hand 6", "hand PeaShooter", ""},
    {"hand -1", "hand NULL", ""},
    {"events open abc", "events open abc", ""},
    {"events open  abc", "", "错误：缺少必要参数 'eventId'"},
    {"draw", "draw 1", ""},
    {"draw 3", "draw 3", ""},
    {"pool stats", "pool stats both", ""},
    {"pool stats Skill", "pool stats Skill", ""},
    {"win now please", "win", ""},
    {"Save Current", "Save Current", ""},
    {"LoadNewMap 2", "LoadNewMap 2", ""},
};

TEST_F(CommandExecuterTest, ParsesEveryParameterTypeWithItsErrorTexts) {
  for (const LineCase& c : kLines) {
    // Rows share the recorder, so without this a row would also see the calls of the rows before
    // it.
    consoletests::Calls().clear();
    const CommandResult result = executer.Execute(c.line);
    EXPECT_EQ(result.success, c.error[0] == '\0') << c.line;
    EXPECT_EQ(result.message, c.error) << c.line;
    // An empty call must become an empty vector; a vector holding one empty string would not equal
    // a recorder that was never written to.
    const std::vector<std::string> expected = c.call[0] ? std::vector<std::string>{c.call} : std::vector<std::string>{};
    EXPECT_EQ(consoletests::Calls(), expected) << c.line;
  }
}

// An enumeration given as a number counts only when a member has that number;
// any other number gets the same text as a name that is no member.
TEST_F(CommandExecuterTest, AnEnumerationTakesOnlyItsOwnNamesAndNumbers) {
  // The text for an unknown name lists the members, and serves below as the exact text expected
  // for bad numbers too.
  const std::string choices = executer.Execute("hand nothing").message;
  ASSERT_EQ(choices.rfind("参数 'type' 错误: 必须是 Sunflower, SporeShroom, ", 0), 0u) << choices;
  // Guards the subtraction in the next line: on a shorter text the unsigned difference would wrap
  // round and substr would throw.
  ASSERT_GE(choices.size(), std::string(", Boss1, NULL 之一").size());
  EXPECT_EQ(choices.substr(choices.size() - std::string(", Boss1, NULL 之一").size()), ", Boss1, NULL 之一");
  // Names are counted by their separators, starting at one because n names have n - 1 of them; 173
  // separators give 174. The search goes on at + 2 to step over the separator just found.
  size_t names = 1;
  for (size_t at = choices.find(", "); at != std::string::npos; at = choices.find(", ", at + 2)) ++names;
  EXPECT_EQ(names, 174u);
  // Numbers without a member, both inside and beyond the range of an int, and a number with a
  // trailing letter. -2 fails although -1 is a member, NULL.
  for (const char* line : {"hand 999", "hand 71", "hand -2", "hand 99999999999", "hand 6x"}) {
    const CommandResult result = executer.Execute(line);
    EXPECT_FALSE(result.success) << line;
    EXPECT_EQ(result.message, choices) << line;
  }
  EXPECT_TRUE(consoletests::Calls().empty());
}

TEST_F(CommandExecuterTest, ALineThatNamesNoCommandFailsWithTheLine) {
  // "Save", "deck" and "money" are just the beginnings of commands. "save current" fails because
  // command words are case-sensitive, unlike enumeration values, and "deck  add" fails on the
  // empty word between its blanks. The message repeats the line as typed, blanks included.
  for (const char* line : {"", " ", "Save", "save current", "jump", "deck", "deck  add", "money", "Save Current2"}) {
    const CommandResult result = executer.Execute(line);
    EXPECT_FALSE(result.success) << "'" << line << "'";
    EXPECT_EQ(result.message, std::string("未知命令: ") + line);
  }
  EXPECT_TRUE(consoletests::Calls().empty());
}

TEST_F(CommandExecuterTest, AFailureRaisedByACommandComesBackAsFailure) {
  // The command throws a std::runtime_error; Execute catches it and appends its what() text to a
  // fixed prefix, so the caller gets a result and no exception.
  const CommandResult result = executer.Execute("boom");
  EXPECT_FALSE(result.success);
  EXPECT_EQ(result.message, "命令执行失败: kaboom");
  EXPECT_TRUE(executer.Execute("win").success) << "the console goes on";
}

TEST(CommandCollection, RefusesARowThatDoesNotFitItsOperation) {
  testsupport::LogCapture log;
  CommandCollection collection;
  // Three misfits, one logged error apiece: MoneyAdd takes an int but no parameter is described,
  // Draw takes an int but its default is the text "one", and the default 71 for Hand is no member
  // of CardType.
  collection.Add("money add", "T", "MoneyAdd", &consoletests::TestCmds::MoneyAdd);
  collection.Add("draw", "T", "Draw", &consoletests::TestCmds::Draw, {{"count", "one"}});
  collection.Add("hand", "T", "Hand", &consoletests::TestCmds::Hand, {{"type", static_cast<Game::Cards::CardType>(71)}});
  EXPECT_TRUE(collection.Commands().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);

  // A row is identified by its type and method names, here "T" and "Win", and not by its command
  // words. The second Add therefore renames the entry and leaves one row.
  collection.Add("win", "T", "Win", &consoletests::TestCmds::Win);
  collection.Add("victory", "T", "Win", &consoletests::TestCmds::Win);
  ASSERT_EQ(collection.Commands().size(), 1u) << "the same operation again replaces its row";
  EXPECT_EQ(collection.Commands()[0].GetName(), "victory");
}

}  // namespace
