#include "cards/config/ConfigLoader.h"

#include "CardsTestSupport.h"
#include "support/LogCapture.h"

namespace {

using Game::Cards::CardType;
using Game::Cards::ConfigLoader;

class ConfigLoaderTest : public cardtests::RegistryTest {};

TEST_F(ConfigLoaderTest, SkillAssetsResolveTheirClassOrAreLeftOut) {
  testsupport::LogCapture log;
  ConfigLoader::LoadSkillConfig();
  ASSERT_TRUE(ConfigLoader::SkillSODic);
  auto power = ConfigLoader::FindSkillAsset("Power");
  ASSERT_TRUE(power);
  EXPECT_EQ(power->SkillType(), "Game.Cards.Buff.Buff_Power");
  EXPECT_EQ(power->Priority, 5);  // SkillConfig/A/Power sorts first and stays
  EXPECT_TRUE(log.Contains("包含重复key,soName:Power"));
  EXPECT_FALSE(ConfigLoader::FindSkillAsset("PowerAsSkill"));
  EXPECT_TRUE(log.Contains("无法找到skillType:PowerAsSkill"));
  EXPECT_EQ(ConfigLoader::SkillSODic->size(), 3u);  // Power, Attack, Snipe
}

TEST_F(ConfigLoaderTest, CardsAreKeyedByTypeAndReferencesResolve) {
  ConfigLoader::LoadSkillConfig();
  testsupport::LogCapture log;
  ConfigLoader::LoadCardConfig();
  const auto* pea = ConfigLoader::CardConfigsDic->Find(CardType::PeaShooter);
  ASSERT_TRUE(pea);
  EXPECT_EQ((*pea)->CardName, "豌豆射手");
  EXPECT_EQ((*pea)->sunCost, 1);
  ASSERT_TRUE((*pea)->cardUsageConfig);
  EXPECT_EQ((*pea)->cardUsageConfig->ScriptObject, "Usage_Display");
  EXPECT_EQ((*pea)->plantableGridTypList, std::vector{Game::Cards::GridType::lawn});

  const auto* sniper = ConfigLoader::CardConfigsDic->Find(CardType::Repeater);
  ASSERT_TRUE(sniper);
  ASSERT_EQ((*sniper)->GetInitialSkill().size(), 2u);
  EXPECT_EQ((*sniper)->GetInitialSkill()[1]->name, "Snipe");
  EXPECT_FALSE(ConfigLoader::CardConfigsDic->Find(static_cast<CardType>(2031)));
}

TEST_F(ConfigLoaderTest, DuplicateCardTypeKeepsTheFirstAndLaterLoadsStillRun) {
  testsupport::LogCapture log;
  ConfigLoader::LoadResources();
  EXPECT_TRUE(log.Contains("CardConfigs含重复key,key:PeaShooter"));
  EXPECT_EQ((*ConfigLoader::CardConfigsDic->Find(CardType::PeaShooter))->CardName, "豌豆射手");
  ASSERT_TRUE(ConfigLoader::MergeSOList);
  ASSERT_EQ(ConfigLoader::MergeSOList->size(), 1u);  // the recipe naming a card without definition is dropped
  EXPECT_EQ(ConfigLoader::MergeSOList->front()->cardOutput, CardType::Repeater);
  EXPECT_EQ(ConfigLoader::MergeSOList->front()->rarity, Game::Cards::CardRarity::Rare);
  EXPECT_TRUE(log.Contains("[MergeSO] MergeConfig/Dangling: key \"cardOutput\": card type Threepeater has no CardConfig"));
  EXPECT_TRUE(ConfigLoader::BatlleConfigs && ConfigLoader::BatlleConfigs->empty());
  EXPECT_TRUE(ConfigLoader::ItemConfigsDic && ConfigLoader::ItemConfigsDic->empty());
}

TEST_F(ConfigLoaderTest, AuthoringMistakesAreReportedWithPathAndKeyAndTheRestLoads) {
  testsupport::LogCapture log;
  ConfigLoader::LoadResources();
  for (const char* line : {
           "[CardConfig] CardConfig/Typos: key \"sunCots\": unknown key",
           "[CardConfig] CardConfig/Typos: key \"sunCost\": expected an integer, found two",
           "[CardConfig] CardConfig/Typos: key \"cardSkills[0]\": no skill asset \"Missing\"",
           "[CardConfig] CardConfig/Typos: key \"plantableGridTypList[0]\": \"lava\" is not a value",
       })
    EXPECT_TRUE(log.Contains(line)) << line;
  const auto* typos = ConfigLoader::CardConfigsDic->Find(CardType::Sunflower);
  ASSERT_TRUE(typos);
  EXPECT_EQ((*typos)->sunCost, 0);
  EXPECT_TRUE((*typos)->GetInitialSkill().empty());
}

TEST_F(ConfigLoaderTest, UpperRecordsWithoutAReaderAreReported) {
  UseContent(THORNVALE_TEST_FIXTURES "/config_upper");
  ConfigLoader::SetBattleConfigReader(nullptr);
  ConfigLoader::SetItemConfigReader(nullptr);
  testsupport::LogCapture log;
  ConfigLoader::LoadResources();
  EXPECT_TRUE(log.Contains("[ConfigLoader] No reader registered for BattleConfig; 2 assets not loaded"));
  EXPECT_TRUE(log.Contains("[ConfigLoader] No reader registered for ItemConfig; 4 assets not loaded"));
}

}  // namespace
