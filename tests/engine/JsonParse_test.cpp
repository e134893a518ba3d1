/*
 * Feeds ParseJson texts at, just past and far past kMaxJsonDepth, and checks that brackets inside
 * strings add no depth.
 */
#include "engine/JsonParse.h"

#include <gtest/gtest.h>

namespace {

// Nested(2) gives "[[]]", so a text of any depth is balanced and only its nesting can make it
// fail.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonParse, NestingPastTheLimitIsRefusedBeforeParsingAndStringsDoNotCount) {
  struct Row {
    std::string text;
    bool parses;
  };
  const std::string brackets(50000, '[');
  for (const Row& row : {
           Row{Nested(engine::kMaxJsonDepth), true},
           Row{Nested(engine::kMaxJsonDepth + 1), false},
           Row{Nested(50000), false},
           Row{std::string(50000, '{'), false},
           Row{"[\"" + brackets + "\"]", true},               // brackets inside a string
           Row{"[\"\\\"" + brackets + "\"]", true},           // after an escaped quote, still inside
           Row{"{\"a\": [1, {\"b\": \"]]]\"}]}", true},
       }) {
    std::string error;
    auto json = engine::ParseJson(row.text, error);
    EXPECT_EQ(json.has_value(), row.parses) << row.text.substr(0, 40) << ": " << error;
    // The message is checked for refused arrays only; the row of open braces just has to fail.
    if (!row.parses && row.text[0] == '[') {
      EXPECT_NE(error.find("nested deeper than 128 levels"), std::string::npos) << error;
    }
  }
}

}  // namespace
