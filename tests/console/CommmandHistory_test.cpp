/*
 * Checks what the history keeps, oldest line first, and how its recall position moves through
 * those lines, stops at the oldest and returns to an empty line.
 */
#include <gtest/gtest.h>

#include "console/CommmandHistory.h"

namespace {

using Quillmoor::SimpleConsole::CommmandHistory;

TEST(CommmandHistory, KeepsTheLastTenLinesWithoutRepeats) {
  CommmandHistory history;
  for (int i = 0; i < 11; ++i) history.Add("line " + std::to_string(i));
  ASSERT_EQ(history.historys.size(), 10u);
  EXPECT_EQ(history.historys.front(), "line 1");
  history.Add("line 10");
  history.Add("   ");
  history.Add("");
  EXPECT_EQ(history.historys.size(), 10u) << "the same line twice in a row, and blank lines, are kept once or not at all";
  history.Add("line 9");
  EXPECT_EQ(history.historys.back(), "line 9") << "a repeat of an older line is kept";
}

TEST(CommmandHistory, RecallsUpToTheOldestAndDownPastTheNewest) {
  CommmandHistory history;
  EXPECT_EQ(history.MoveUp(), "");
  EXPECT_EQ(history.MoveDown(), "");
  for (const char* line : {"first", "second", "third"}) history.Add(line);
  std::vector<std::string> walked;
  // The fourth step up has nowhere to go and repeats "first"; the third step down passes "third"
  // and gives an empty line.
  for (int i = 0; i < 4; ++i) walked.push_back(history.MoveUp());
  for (int i = 0; i < 3; ++i) walked.push_back(history.MoveDown());
  EXPECT_EQ(walked, (std::vector<std::string>{"third", "second", "first", "first", "second", "third", ""}));
  // Without the Reset the next MoveUp would go on to "second".
  history.MoveUp();
  history.Reset();
  EXPECT_EQ(history.MoveUp(), "third");
}

}  // namespace
