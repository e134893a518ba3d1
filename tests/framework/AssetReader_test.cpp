#include "framework/config/AssetReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace {

using Json = Quillmoor::AssetReader::Json;

std::vector<std::string> Lines(const testsupport::LogCapture& log) {
  std::vector<std::string> lines;
  for (const auto& [level, line] : log.Lines()) lines.push_back(line);
  return lines;
}

// Keys are marked as taken by their place in the object: every key not asked
// for is named once, in the authored order, however many the object holds.
TEST(AssetReader, NamesEachKeyNotTakenOnceInTheAuthoredOrder) {
  struct Case {
    int members;
    std::vector<int> taken;  // places of the keys asked for
  };
  const Case cases[] = {
      {3, {1}},
      {3, {0, 1, 2}},
      {70, {0, 2, 63, 64, 65, 69}},  // on both sides of the 64th place
      {130, {5, 64, 127, 128}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.members);
    Json json = Json::object();
    // Not in sorted order: the report follows the file.
    for (int i = test.members - 1; i >= 0; --i) json["k" + std::to_string(i)] = i;
    testsupport::LogCapture log;
    Quillmoor::AssetReader reader("Owner", "Dir/Asset", json);
    for (int place : test.taken) {
      const std::string key = "k" + std::to_string(test.members - 1 - place);
      const Json* value = reader.Take(key);
      ASSERT_TRUE(value);
      EXPECT_EQ(*value, test.members - 1 - place);
    }
    EXPECT_FALSE(reader.Take("absent"));
    reader.ReportUnknownKeys();
    std::vector<std::string> expected;
    for (int place = 0; place < test.members; ++place)
      if (std::find(test.taken.begin(), test.taken.end(), place) == test.taken.end())
        expected.push_back("[Owner] Dir/Asset: key \"k" + std::to_string(test.members - 1 - place) + "\": unknown key");
    EXPECT_EQ(Lines(log), expected);
    EXPECT_FALSE(reader.HadErrors());
  }
}

// The readers of nested objects report under their place in the record and
// count their errors with it.
TEST(AssetReader, NestedObjectsReportUnderTheirPlaceAndCountWithTheRecord) {
  const Json json = Json::parse(R"({
    "waves": [{"col": 1, "typo": 2}, 7, {"col": "x"}],
    "ground": {"rows": 3, "extra": true},
    "flat": 4
  })");
  testsupport::LogCapture log;
  Quillmoor::AssetReader reader("Owner", "Dir/Asset", json);
  std::vector<int> cols;
  EXPECT_TRUE(reader.ForEachObject("waves", [&](Quillmoor::AssetReader& wave) {
    int col = -1;
    wave.Read("col", col);
    cols.push_back(col);
  }));
  const Json* ground = reader.Take("ground");
  ASSERT_TRUE(ground);
  Quillmoor::AssetReader child = reader.Child("ground", *ground);
  int rows = 0;
  EXPECT_TRUE(child.Read("rows", rows));
  child.ReportUnknownKeys();
  reader.ReportUnknownKeys();
  EXPECT_EQ(cols, (std::vector<int>{1, -1}));
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(Lines(log), (std::vector<std::string>{
                            "[Owner] Dir/Asset: key \"waves[0].typo\": unknown key",
                            "[Owner] Dir/Asset: waves[1]: expected a JSON object",
                            "[Owner] Dir/Asset: key \"waves[2].col\": expected an integer, found x",
                            "[Owner] Dir/Asset: key \"ground.extra\": unknown key",
                            "[Owner] Dir/Asset: key \"flat\": unknown key",
                        }));
  EXPECT_TRUE(reader.HadErrors());
  EXPECT_TRUE(child.HadErrors());  // one record, one count
}

TEST(AssetReader, ARecordWithoutErrorsInItsNestedObjectsHasNone) {
  const Json json = Json::parse(R"({"list": [{"a": 1}], "inner": {"b": 2}})");
  testsupport::LogCapture log;
  Quillmoor::AssetReader reader("Owner", "Dir/Asset", json);
  reader.ForEachObject("list", [](Quillmoor::AssetReader& item) { item.Take("a"); });
  Quillmoor::AssetReader inner = reader.Child("inner", *reader.Take("inner"));
  inner.Take("b");
  inner.ReportUnknownKeys();
  reader.ReportUnknownKeys();
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(reader.HadErrors());
}

}  // namespace
