/*
 * Checks how colour tags in card texts are replaced, once with a content folder that has the
 * colour table and once with one that lacks it.
 */
#include "cards/CardUtils.h"

#include <gtest/gtest.h>

#include "engine/Paths.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using Game::Cards::CardUtils;

class ColourTags : public testsupport::EngineTest {
 protected:
  void UseAssets(const char* folder) { engine::Paths::SetAssetRoot(folder); }
  // Puts the asset root back, since it is shared by the whole process.
  void TearDown() override {
    engine::Paths::SetAssetRoot(previous_);
    EngineTest::TearDown();
  }
  // Read when the fixture is built, before a test body can switch the folder.
  std::filesystem::path previous_ = engine::Paths::AssetRoot();
};

TEST_F(ColourTags, AKnownTagIsColouredAndAnUnknownOneStaysAsWritten) {
  UseAssets(THORNVALE_TEST_FIXTURES "/config_basic");
  // A tag can bring more than a colour: skillName also adds bold, nested inside the colour.
  EXPECT_EQ(CardUtils::ReplaceStrColor("Gain <buff>2 armour</buff> and <nope>x</nope>, <skillName>Bite</skillName>"),
            "Gain <color=#00FF0080>2 armour</color> and <nope>x</nope>, <color=#FFC83DFF><b>Bite</b></color>");
}

TEST_F(ColourTags, AMissingColourTableIsReportedOnceAndTextsPassUnchanged) {
  UseAssets(THORNVALE_TEST_FIXTURES "/buffs_basic");
  testsupport::LogCapture log;
  // Three calls but one error: the failed load is not reported again for later texts.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(CardUtils::ReplaceStrColor("<buff>x</buff>"), "<buff>x</buff>");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("StrColorSetting"));
}

}  // namespace
