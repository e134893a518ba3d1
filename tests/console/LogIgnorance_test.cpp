/*
 * Tests a single ignore rule against message types and texts, then loads rules from fixture assets
 * to see which are kept and what is logged about the rest.
 */
#include "console/LogIgnorance.h"

#include <gtest/gtest.h>

#include "engine/Paths.h"
#include "support/LogCapture.h"

namespace {

using Quillmoor::SimpleConsole::LogIgnorance;
using Quillmoor::SimpleConsole::LogType;

TEST(LogIgnorance, MatchesItsTypeAndPrefixOnly) {
  const LogIgnorance rule{LogType::Warning, "[Old]"};
  EXPECT_TRUE(rule.Matches(LogType::Warning, "[Old] thing"));
  EXPECT_FALSE(rule.Matches(LogType::Error, "[Old] thing"));
  EXPECT_FALSE(rule.Matches(LogType::Warning, "a [Old] thing"));
  EXPECT_FALSE(rule.Matches(LogType::Warning, ""));
  // Every text begins with an empty prefix, so this needs its own check; otherwise a rule without
  // a prefix would hide all messages of its type.
  EXPECT_FALSE((LogIgnorance{LogType::Warning, ""}).Matches(LogType::Warning, "anything"));
}

TEST(LogIgnorance, ReportsWhatIsWrongInTheAuthoredRulesAndLeavesItOut) {
  // The asset root is shared by the whole program, so it is remembered here and put back in the
  // last line.
  const std::string previous = engine::Paths::AssetRoot();
  engine::Paths::SetAssetRoot(THORNVALE_TEST_FIXTURES "/console");
  testsupport::LogCapture log;
  const auto rules = LogIgnorance::LoadRules("Console/BrokenRules");
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0].startWithStr, "[Old]");
  EXPECT_TRUE(log.Contains("Chatter"));
  EXPECT_TRUE(log.Contains("logType"));
  EXPECT_TRUE(log.Contains("colour"));
  EXPECT_GE(log.Lines().size(), 4u);
  // Emptied so that the check after the second load sees just the lines of that load.
  log.Clear();
  EXPECT_TRUE(LogIgnorance::LoadRules("Console/NoSuchRules").empty());
  EXPECT_TRUE(log.Lines().empty()) << "without the asset no rule applies, and that is no fault";
  engine::Paths::SetAssetRoot(previous);
}

}  // namespace
