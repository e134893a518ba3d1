// Look-ups of assets by resource path through the index of the asset folder:
// the same answers as the disk gives, in the same order of extensions, and
// files written, removed or swapped for another root seen where the game says so.
#include "engine/Resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/Paths.h"
#include "engine/ResourceIndex.h"
#include "support/EngineReset.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetStatics();
    root_ = fs::temp_directory_path() / ("thornvale-resources-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    Write("Cards/Pea.json");
    Write("Cards/Pea.png");
    Write("Cards/Art.png");
    Write("Cards/Plain");
    Write("Cards/..Pea.json");
    fs::create_directories(root_ / "Cards/Folder.json");
    fs::create_symlink(root_ / "Cards/Pea.json", root_ / "Cards/Linked.json");
    engine::Paths::SetAssetRoot(root_);
  }
  void TearDown() override {
    fs::remove_all(root_);
    testsupport::ResetStatics();
  }
  void Write(const std::string& path) {
    fs::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path) << "{}";
  }
  // The file found, relative to the root, or "none".
  std::string Found(const std::string& resourcePath) const {
    const std::optional<fs::path> file = Resources::Find(resourcePath);
    return file ? file->lexically_relative(root_).generic_string() : "none";
  }

  fs::path root_;
};

TEST_F(ResourcesTest, FindsWhatTheDiskHasInTheOrderOfExtensions) {
  const struct {
    const char* path;
    const char* found;
  } cases[] = {
      {"Cards/Pea", "Cards/Pea.json"},        // .json before .png
      {"Cards/Art", "Cards/Art.png"},
      {"Cards/Pea.png", "Cards/Pea.png"},     // as written first
      {"Cards/Plain", "Cards/Plain"},
      {"Cards/Folder", "none"},               // a folder is no asset
      {"Cards", "none"},
      {"Cards/Linked", "Cards/Linked.json"},  // through a link
      {"Cards/Missing", "none"},
      {"../Cards/Pea", "none"},               // never above the root
      {"Cards/../../Cards/Pea", "none"},
      {"Cards/..", "none"},
      {"Cards/..Pea", "Cards/..Pea.json"},    // a name that only starts with dots is a name
      {"", "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(Found(c.path), c.found) << c.path;
  EXPECT_EQ(Found((root_ / "Cards/Pea").string()), "none") << "a path from the file system's root";
}

TEST_F(ResourcesTest, FilesChangedUnderTheRootAreSeen) {
  ASSERT_EQ(Found("Cards/Art"), "Cards/Art.png");
  // Written since the folder was walked: found on disk.
  Write("Cards/New.txt");
  EXPECT_EQ(Found("Cards/New"), "Cards/New.txt");
  // Removed: gone once the game is told files changed.
  fs::remove(root_ / "Cards/Art.png");
  engine::RescanAssets();
  EXPECT_EQ(Found("Cards/Art"), "none");
  // The same root set again over other content: walked again.
  fs::remove_all(root_);
  Write("Other/Thing.json");
  engine::Paths::SetAssetRoot(root_);
  EXPECT_EQ(Found("Cards/Pea"), "none");
  EXPECT_EQ(Found("Other/Thing"), "Other/Thing.json");
  // A fresh start walks the game's own assets.
  testsupport::ResetStatics();
  EXPECT_TRUE(Resources::Exists("GameUserConfig"));
  EXPECT_FALSE(Resources::Exists("Other/Thing"));
}

// A folder listed again while no folder below it changed is answered from the
// last listing; a file added, removed or renamed in any of them, however deep,
// is seen at once. (The folders are left to settle first: only folders whose
// times are well in the past are trusted.)
TEST_F(ResourcesTest, AFolderListedAgainShowsEveryChangeBelowIt) {
  Write("Deck/Top.json");
  Write("Deck/Mid/Card.json");
  Write("Deck/Mid/Deep/Old.json");
  Write("Deck/Mid/Deep/Art.png");
  ::sleep(3);
  const std::vector<std::string> first = Resources::ListFolder("Deck");
  const std::vector<std::string> listed = {"Deck/Mid/Card", "Deck/Mid/Deep/Old", "Deck/Top"};
  EXPECT_EQ(first, listed);
  EXPECT_EQ(Resources::ListFolder("Deck"), listed) << "listed again, nothing changed";
  EXPECT_EQ(Resources::ListFolder("Deck", {".png"}), std::vector<std::string>{"Deck/Mid/Deep/Art"})
      << "other extensions are another listing";
  const struct {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> listed;
  } steps[] = {
      {"a file added in the deepest folder", [&] { Write("Deck/Mid/Deep/New.json"); },
       {"Deck/Mid/Card", "Deck/Mid/Deep/New", "Deck/Mid/Deep/Old", "Deck/Top"}},
      {"a file renamed there", [&] { fs::rename(root_ / "Deck/Mid/Deep/Old.json", root_ / "Deck/Mid/Deep/Aged.json"); },
       {"Deck/Mid/Card", "Deck/Mid/Deep/Aged", "Deck/Mid/Deep/New", "Deck/Top"}},
      {"a file removed in the middle folder", [&] { fs::remove(root_ / "Deck/Mid/Card.json"); },
       {"Deck/Mid/Deep/Aged", "Deck/Mid/Deep/New", "Deck/Top"}},
      {"a folder added with a file", [&] { Write("Deck/Side/Extra.json"); },
       {"Deck/Mid/Deep/Aged", "Deck/Mid/Deep/New", "Deck/Side/Extra", "Deck/Top"}},
  };
  for (const auto& step : steps) {
    step.change();
    EXPECT_EQ(Resources::ListFolder("Deck"), step.listed) << step.what;
  }
}

}  // namespace
