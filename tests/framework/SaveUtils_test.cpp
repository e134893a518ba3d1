/*
 * Runs the save helpers against real files: naming, a round trip through JSON, and failures that
 * must give false or null along with a log line. The fixture points the persistent data path at a
 * temporary folder and restores the old path afterwards, so saves land under Saves in that folder.
 * Note is the sample data, with the ToJson and FromJson pair that turns it into JSON and back.
 */
#include "framework/save/SaveUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/Paths.h"
#include "support/LogCapture.h"

namespace {
namespace fs = std::filesystem;

struct Note {
  std::string text;
  int count = 0;
  // ordered_json keeps insertion order, so text comes before count in the file text compared
  // below.
  nlohmann::ordered_json ToJson() const { return {{"text", text}, {"count", count}}; }
  static Note FromJson(const nlohmann::ordered_json& json) {
    // at() throws on a missing key and get() on a value of the wrong type; the wrongShape case
    // below relies on the latter.
    return Note{json.at("text").get<std::string>(), json.at("count").get<int>()};
  }
};

class SaveUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::Paths::PersistentDataPath();
    root_ = fs::temp_directory_path() / ("thornvale-saveutils-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before TearDown may have left, since the tests check for absent
    // files.
    fs::remove_all(root_);
    engine::Paths::SetPersistentDataPath(root_);
  }
  void TearDown() override {
    engine::Paths::SetPersistentDataPath(previous_);
    fs::remove_all(root_);
  }
  fs::path previous_, root_;
};

TEST_F(SaveUtilsTest, NamesWithAndWithoutExtensionAreOneFile) {
  EXPECT_EQ(Quillmoor::SaveUtils::GetFilePath("saveName"), Quillmoor::SaveUtils::GetFilePath("saveName.json"));
  EXPECT_EQ(Quillmoor::SaveUtils::GetFilePath("saveName"), root_ / "Saves" / "saveName.json");
}

TEST_F(SaveUtilsTest, SaveLoadExistsDelete) {
  ASSERT_TRUE(Quillmoor::SaveUtils::Save("slot", Note{"豌豆", 3}));
  EXPECT_TRUE(Quillmoor::SaveUtils::Exists("slot.json"));
  std::string text;
  ASSERT_TRUE(engine::ReadFile(root_ / "Saves" / "slot.json", text));
  EXPECT_EQ(text, "{\n  \"text\": \"豌豆\",\n  \"count\": 3\n}");
  auto loaded = Quillmoor::SaveUtils::Load<Note>("slot");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->text, "豌豆");
  EXPECT_EQ(loaded->count, 3);
  Quillmoor::SaveUtils::Delete("slot");
  EXPECT_FALSE(Quillmoor::SaveUtils::Exists("slot"));
  Quillmoor::SaveUtils::Delete("slot");  // missing: nothing
}

TEST_F(SaveUtilsTest, LoadFailuresGiveNoneWithTheirLog) {
  testsupport::LogCapture log;
  EXPECT_EQ(Quillmoor::SaveUtils::Load<Note>("absent"), nullptr);
  EXPECT_TRUE(log.Contains("Save file not found: " + (root_ / "Saves" / "absent.json").string()));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  // SetUp removed the whole root, so it is the failed Load that created this folder.
  EXPECT_TRUE(fs::is_directory(root_ / "Saves"));

  ASSERT_TRUE(Quillmoor::SaveUtils::SaveText("corrupt", "{\"text\": \"cut off"));
  EXPECT_EQ(Quillmoor::SaveUtils::Load<Note>("corrupt"), nullptr);
  EXPECT_TRUE(log.Contains("Load failed: "));

  log.Clear();
  // Valid JSON this time, but text is a number, so the failure comes from FromJson and not from
  // the parser. The log was cleared first, or the message from the corrupt file would satisfy the
  // check.
  ASSERT_TRUE(Quillmoor::SaveUtils::SaveText("wrongShape", "{\"text\": 5, \"count\": 1}"));
  EXPECT_EQ(Quillmoor::SaveUtils::Load<Note>("wrongShape"), nullptr);
  EXPECT_TRUE(log.Contains("Load failed: "));
}

TEST_F(SaveUtilsTest, SaveOfNothingWritesNothing) {
  testsupport::LogCapture log;
  const Note* none = nullptr;
  EXPECT_FALSE(Quillmoor::SaveUtils::Save("slot", none));
  EXPECT_TRUE(log.Contains("Save failed: data is null"));
  EXPECT_FALSE(Quillmoor::SaveUtils::Exists("slot"));
}

TEST_F(SaveUtilsTest, FailedSaveReportsFalseAndKeepsTheOldFile) {
  ASSERT_TRUE(Quillmoor::SaveUtils::Save("slot", Note{"old", 1}));
  // A folder in the way of the temporary file makes the write fail midway.
  const fs::path saves = root_ / "Saves";
  // The blocked name must match the temporary name Save builds, which is the file name plus .tmp
  // and the process id; change both together.
  fs::create_directories(saves / ("slot.json.tmp" + std::to_string(::getpid())));
  testsupport::LogCapture log;
  EXPECT_FALSE(Quillmoor::SaveUtils::Save("slot", Note{"new", 2}));
  EXPECT_TRUE(log.Contains("Save failed: "));
  auto loaded = Quillmoor::SaveUtils::Load<Note>("slot");
  ASSERT_TRUE(loaded);
  // The new text never got past the temporary file, so slot.json still holds the first save.
  EXPECT_EQ(loaded->text, "old");
}

}  // namespace
