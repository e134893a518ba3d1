/*
 * Each test builds a small asset tree in a temporary folder, points the engine's asset root at it
 * and takes the mark from AssetsMark. It then changes files, links or the root itself and checks
 * that the old mark no longer holds. Where a first mark can't be had, the test skips instead of
 * failing. The asset root is program-wide state, so the fixture saves it before a test and puts it
 * back afterwards.
 */
#include "engine/AssetWatch.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/Paths.h"
#include "engine/ResourceIndex.h"
#include "engine/Resources.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetsMark;

class AssetWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test programs running at the same time out of each other's
    // folder.
    base_ = fs::temp_directory_path() / ("thornvale-asset-watch-" + std::to_string(::getpid()));
    root_ = base_ / "assets";
    previousRoot_ = engine::Paths::AssetRoot();
  }
  void TearDown() override {
    // The old root goes back before the rescan, so the rescan is not made against the folder about
    // to be deleted.
    engine::Paths::SetAssetRoot(previousRoot_);
    engine::RescanAssets();
    fs::remove_all(base_);
  }

  void WriteContent() {
    // Clears base_ and not just root_, because some cases leave "elsewhere.json" or "old" beside
    // the root.
    fs::remove_all(base_);
    Write("CardConfig/PeaShooter.json", R"({"CardType": "PeaShooter"})");
    Write("CardConfig/Sub/Repeater.json", R"({"CardType": "Repeater"})");
    Write("Art/Pea.png", "pixels");
  }
  void WalkAgain() {
    engine::Paths::SetAssetRoot(root_);
    engine::RescanAssets();
    // The result is dropped: the look-up is made only so that the index has been used before a
    // mark is taken.
    engine::Resources::Find("CardConfig/PeaShooter");
  }

 public:
  // Public because the lambdas in the case table call it through a plain AssetWatchTest reference.
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path, std::ios::binary) << text;
  }

 protected:
  fs::path base_, root_, previousRoot_;
};

TEST_F(AssetWatchTest, EveryKindOfChangeUnderTheRootEndsTheMark) {
  struct Case {
    const char* change;
    std::function<void(AssetWatchTest&, const fs::path& root, const fs::path& base)> apply;
  };
  const Case cases[] = {
      {"a file rewritten in place with as many bytes",
       [](auto& t, auto&, auto&) { t.Write("CardConfig/PeaShooter.json", R"({"CardType": "Sunflower"})"); }},
      {"a file's times set back", [](auto&, const fs::path& root, auto&) {
         fs::last_write_time(root / "Art/Pea.png", fs::file_time_type::clock::now() - std::chrono::hours(24));
       }},
      {"a file added in a subfolder", [](auto& t, auto&, auto&) { t.Write("CardConfig/Sub/Wallnut.json", "{}"); }},
      {"a file removed", [](auto&, const fs::path& root, auto&) { fs::remove(root / "Art/Pea.png"); }},
      {"a file's rights changed", [](auto&, const fs::path& root, auto&) {
         fs::permissions(root / "Art/Pea.png", fs::perms::owner_read);
       }},
      {"a file written through a link from outside the root",
       [](auto&, const fs::path& root, const fs::path& base) {
         // A hard link is a second name for the same file, so a later write through it touches no
         // path under the root.
         fs::create_hard_link(root / "CardConfig/Sub/Repeater.json", base / "elsewhere.json");
         // (the link itself changes the file's link count: watch from after it)
         engine::RescanAssets();
         engine::Resources::Find("CardConfig/PeaShooter");
         // A failed ASSERT leaves only this lambda; the loop's own checks still run.
         ASSERT_TRUE(AssetsMark());
         std::ofstream(base / "elsewhere.json", std::ios::binary | std::ios::app) << " ";
       }},
      {"another folder put at the root's path", [](auto&, const fs::path& root, const fs::path& base) {
         fs::rename(root, base / "old");
         fs::create_directories(root);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    WriteContent();
    WalkAgain();
    const auto mark = AssetsMark();
    // Skipping returns from the whole test, so the remaining cases are not run either.
    if (!mark) GTEST_SKIP() << "the temporary folder is not watched here";
    ASSERT_EQ(AssetsMark(), mark) << "reading changes nothing";
    engine::Resources::LoadText("CardConfig/PeaShooter");
    ASSERT_EQ(AssetsMark(), mark);
    c.apply(*this, root_, base_);
    EXPECT_FALSE(AssetsMark());
    // The next walk watches what is there now.
    if (fs::exists(root_)) {
      WalkAgain();
      EXPECT_TRUE(AssetsMark());
    }
  }
}

TEST_F(AssetWatchTest, ARootHoldingALinkOrAnotherRootIsNotWatched) {
  WriteContent();
  WalkAgain();
  if (!AssetsMark()) GTEST_SKIP() << "the temporary folder is not watched here";
  fs::create_symlink(root_ / "Art/Pea.png", root_ / "Art/Alias.png");
  WalkAgain();
  EXPECT_FALSE(AssetsMark()) << "a link's target may change unseen";
  fs::remove(root_ / "Art/Alias.png");
  WalkAgain();
  const auto mark = AssetsMark();
  ASSERT_TRUE(mark);
  engine::Paths::SetAssetRoot(base_);
  EXPECT_NE(AssetsMark(), mark) << "the mark is of another root";
  engine::Paths::SetAssetRoot(root_);
  // Setting the first root again does not revive its old mark, though no file changed in between.
  EXPECT_NE(AssetsMark(), mark) << "watched anew";
}

TEST_F(AssetWatchTest, ARootThatIsALinkIsWatchedThroughIt) {
  WriteContent();
  Write("GridCover.json", "{}");
  const fs::path linked = base_ / "linked";
  fs::create_directory_symlink(root_, linked);
  engine::Paths::SetAssetRoot(linked);
  engine::RescanAssets();
  const auto mark = AssetsMark();
  if (!mark) GTEST_SKIP() << "the temporary folder is not watched here";
  // Both texts are two bytes long, so the file's size does not give the change away.
  Write("GridCover.json", "[]");
  EXPECT_FALSE(AssetsMark()) << "a file at the top of the linked folder changed";

  engine::RescanAssets();
  ASSERT_TRUE(AssetsMark());
  // Removes the link alone; the folder it points to keeps its files.
  fs::remove(linked);
  fs::create_directory_symlink(root_ / "CardConfig", linked);
  EXPECT_FALSE(AssetsMark()) << "the link points elsewhere";
}

}  // namespace
