/*
 * Loads the colour tag and user setting assets from the config_basic fixture folder and checks
 * their values, then checks what is logged for bad input. The fixture swaps the global asset root
 * before a test and puts it back afterwards. Mistakes are fed to an AssetReader as JSON built in
 * memory, so they need no broken asset on disk.
 */
#include "framework/config/StrColorSettingSO.h"

#include <gtest/gtest.h>

#include "engine/Paths.h"
#include "framework/config/GameSettingSO.h"
#include "support/LogCapture.h"

namespace {

class FrameworkAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::Paths::AssetRoot();
    engine::Paths::SetAssetRoot(THORNVALE_TEST_FIXTURES "/config_basic");
  }
  void TearDown() override { engine::Paths::SetAssetRoot(previous_); }
  std::filesystem::path previous_;
};

TEST_F(FrameworkAssets, ColourTagsKeepAuthoredOrderAndHexColours) {
  testsupport::LogCapture log;
  auto setting = Quillmoor::StrColorSettingSO::Load();
  ASSERT_TRUE(setting);
  std::vector<std::string> tags;
  for (auto& [tag, rich] : setting->replaceColorDic) tags.push_back(tag);
  // This order is not alphabetical, so a container that sorts its keys would fail here.
  EXPECT_EQ(tags, (std::vector<std::string>{"skillName", "buff", "action"}));
  EXPECT_EQ(setting->replaceColorDic.Find("skillName")->ColorHex(), "FFC83DFF");
  EXPECT_EQ(setting->replaceColorDic.Find("skillName")->additionalMark, (std::vector<std::string>{"<b></b>"}));
  EXPECT_EQ(setting->replaceColorDic.Find("buff")->ColorHex(), "00FF0080");
  EXPECT_EQ(setting->replaceColorDic.Find("action")->ColorHex(), "6FB8FFFF");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FrameworkAssets, UserSettingsAndTheirMistakes) {
  auto setting = Quillmoor::GameSettingSO::Load();
  ASSERT_TRUE(setting);
  EXPECT_TRUE(setting->IsCameraFixed);
  EXPECT_FALSE(setting->ShouldUseSwitchAnimation);

  testsupport::LogCapture log;
  // The number 1 does not pass for true: the key is reported and the field stays false. The
  // unknown key is reported too, and neither mistake stops the read.
  nlohmann::ordered_json json = {{"IsCameraFixed", 1}, {"Fixed", true}};
  Quillmoor::AssetReader reader("GameSettingSO", "GameUserConfig", json);
  auto read = Quillmoor::GameSettingSO::Read(reader);
  EXPECT_FALSE(read.IsCameraFixed);
  EXPECT_TRUE(log.Contains("[GameSettingSO] GameUserConfig: key \"IsCameraFixed\": expected true or false"));
  EXPECT_TRUE(log.Contains("[GameSettingSO] GameUserConfig: key \"Fixed\": unknown key"));
  EXPECT_FALSE(Quillmoor::GameSettingSO::Load("Missing"));
}

}  // namespace
