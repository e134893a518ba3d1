/*
 * Loads assets by their extensionless path from a temporary asset root and compares them with the
 * files on disk. A symbolic link stands at the asset's path, so a test can swap the content behind
 * one name between loads. Each load must return what the link points at now, and a broken file
 * must be reported each time.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Paths.h"
#include "framework/config/AssetReader.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

class LoadAssetFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::Paths::AssetRoot();
    // The process id keeps test processes that run at the same time out of each other's directory.
    root_ = fs::temp_directory_path() / ("thornvale-load-asset-file-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "Data");
  }
  void TearDown() override {
    // The asset root is shared by the whole process, so it is restored before the directory goes.
    engine::Paths::SetAssetRoot(previous_);
    fs::remove_all(root_);
  }
  // The asset "Data/Setting" becomes the file at target, as a fresh start finds it.
  void PointAt(const fs::path& target) {
    // Creating a link fails if the name is taken, so the old one goes first. Removing a link
    // leaves its target alone.
    fs::remove(root_ / "Data/Setting.json");
    fs::create_symlink(target, root_ / "Data/Setting.json");
    engine::Paths::SetAssetRoot(root_);
  }
  static nlohmann::ordered_json Parsed(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::ordered_json::parse(in);
  }

  fs::path previous_;
  fs::path root_;
  // Files of the checkout, written long before: a load may keep what it made of them.
  const fs::path settledA_ = fs::path(THORNVALE_SOURCE_ASSETS) / "GameUserConfig.json";
  const fs::path settledB_ = fs::path(THORNVALE_SOURCE_ASSETS) / "GridCover.json";
};

TEST_F(LoadAssetFileTest, EachLoadSeesTheFileNowAtTheAssetsPath) {
  testsupport::LogCapture log;
  // The order covers a repeat of the same file, a change to another, and a return to the first,
  // where a result kept by path alone would be wrong.
  for (const fs::path& target : {settledA_, settledA_, settledB_, settledA_}) {
    SCOPED_TRACE(target.filename().string());
    PointAt(target);
    auto asset = Quillmoor::LoadAssetFile("Test", "Data/Setting");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->path, "Data/Setting");
    EXPECT_EQ(asset->name, "Setting");
    EXPECT_EQ(asset->json, Parsed(target));
  }
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LoadAssetFileTest, AFileThatIsNotJsonIsReportedAtEveryLoad) {
  // The unfinished object makes parsing fail. The temporary stream closes at the end of this
  // statement, so the text is on disk before the load.
  std::ofstream(root_ / "Data/Broken.json") << "{\"a\": ";
  engine::Paths::SetAssetRoot(root_);
  for (int load = 0; load < 2; ++load) {
    // A new capture for each pass, so the second failure must log its own line.
    testsupport::LogCapture log;
    EXPECT_FALSE(Quillmoor::LoadAssetFile("Test", "Data/Broken"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].second.find("[Test] Data/Broken: not valid JSON"), std::string::npos)
        << log.Lines()[0].second;
  }
}

}  // namespace
