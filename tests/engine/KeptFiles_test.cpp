#include "engine/KeptFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Paths.h"

namespace {

namespace fs = std::filesystem;
using engine::KeptFiles;

// What each make read, and how many makes ran.
struct Reader {
  int makes = 0;
  std::shared_ptr<const std::string> operator()(const fs::path& file) {
    ++makes;
    std::string text;
    if (!engine::ReadFile(file, text)) return nullptr;
    return std::make_shared<const std::string>(std::move(text));
  }
};

class KeptFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("thornvale-kept-files-" + std::to_string(::getpid()));
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / name, std::ios::binary) << text; }

  fs::path root_;
  // Files of the checkout, written long before: their stamps are settled.
  const fs::path settledA_ = fs::path(THORNVALE_SOURCE_ASSETS) / "GameUserConfig.json";
  const fs::path settledB_ = fs::path(THORNVALE_SOURCE_ASSETS) / "GridCover.json";
};

TEST_F(KeptFilesTest, AnUnchangedFileIsReadOnceAndAnyChangeIsReadAgain) {
  KeptFiles<std::string> kept;
  Reader reader;
  auto get = [&](const fs::path& file) { return kept.Get(file, std::ref(reader)); };

  const auto first = get(settledA_);
  ASSERT_TRUE(first);
  EXPECT_EQ(get(settledA_), first) << "a settled, unchanged file is not read again";
  EXPECT_EQ(reader.makes, 1);

  // Another settled file at the same path: the stamps tell them apart.
  const fs::path link = root_ / "link.json";
  fs::create_symlink(settledA_, link);
  ASSERT_EQ(*get(link), *first);
  fs::remove(link);
  fs::create_symlink(settledB_, link);
  std::string b;
  ASSERT_TRUE(engine::ReadFile(settledB_, b));
  EXPECT_EQ(*get(link), b);

  // A file just written may be written again within the tick of its times: never trusted.
  Write("fresh.json", "one");
  EXPECT_EQ(*get(root_ / "fresh.json"), "one");
  Write("fresh.json", "two");
  EXPECT_EQ(*get(root_ / "fresh.json"), "two");

  fs::remove(root_ / "fresh.json");
  const int before = reader.makes;
  EXPECT_FALSE(get(root_ / "fresh.json")) << "a file gone is gone";
  EXPECT_EQ(reader.makes, before + 1) << "asked again, for its report";
}

}  // namespace
