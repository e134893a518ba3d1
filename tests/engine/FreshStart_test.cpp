// A fresh start puts back what one case may leave behind in program-wide state:
// the asset root a case pointed at its own content, and the settings it set.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Paths.h"
#include "engine/ResetList.h"
#include "engine/SettingsStore.h"

namespace {

TEST(FreshStart, ReadsTheGamesOwnAssetsAndForgetsTheSettingsOfTheCaseBefore) {
  engine::ResetList::ResetAll();
  const std::filesystem::path gameAssets = engine::Paths::AssetRoot();
  ASSERT_FALSE(engine::SettingsStore::HasKey("fresh_start_probe"));

  engine::Paths::SetAssetRoot(std::filesystem::temp_directory_path() / "some_fixture_content");
  engine::SettingsStore::SetInt("fresh_start_probe", 3);
  engine::ResetList::ResetAll();
  EXPECT_EQ(engine::Paths::AssetRoot(), gameAssets);
  EXPECT_FALSE(engine::SettingsStore::HasKey("fresh_start_probe")) << "held in memory only";

  // A test program starts every case as a fresh install: what a case saved is gone too.
  engine::SettingsStore::SetInt("fresh_start_probe", 4);
  ASSERT_TRUE(engine::SettingsStore::Save());
  engine::ResetList::ResetAll();
  EXPECT_FALSE(engine::SettingsStore::HasKey("fresh_start_probe"));
  EXPECT_FALSE(std::filesystem::exists(engine::SettingsStore::FilePath()));
}

}  // namespace
