#include "battle/BattleConfig.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "cards/config/ConfigLoader.h"
#include "engine/Paths.h"
#include "support/LogCapture.h"

namespace {

using Game::Cards::ConfigLoader;

TEST(BattleConfig, RegisteredReaderFilesBattlesInSortedOrderByName) {
  const auto previous = engine::Paths::AssetRoot();
  engine::Paths::SetAssetRoot(THORNVALE_TEST_FIXTURES "/config_upper");
  Game::Scene::Battle::BattleConfig::RegisterLoader();
  testsupport::LogCapture log;
  ConfigLoader::Clear();
  ConfigLoader::LoadBattleConfig();
  ASSERT_TRUE(ConfigLoader::BatlleConfigs);
  ASSERT_EQ(ConfigLoader::BatlleConfigs->size(), 2u);
  EXPECT_EQ((*ConfigLoader::BatlleConfigs)[0]->name, "Tide");  // BattleConfig/Beach/ sorts before Court/
  EXPECT_EQ((*ConfigLoader::BatlleConfigs)[1]->name, "First");
  EXPECT_EQ(ConfigLoader::FindBattleAsset("First"), (*ConfigLoader::BatlleConfigs)[1]);
  EXPECT_TRUE(log.Lines().empty());
  ConfigLoader::Clear();
  ConfigLoader::SetBattleConfigReader(nullptr);
  engine::Paths::SetAssetRoot(previous);
}

}  // namespace

namespace {

using Game::Scene::Battle::BattleConfig;
using Game::Scene::Battle::BattleEnvironmentSO;

class BattleConfigFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::Paths::AssetRoot();
    engine::Paths::SetAssetRoot(THORNVALE_TEST_FIXTURES "/battle_config");
    BattleEnvironmentSO::ClearCache();
  }
  void TearDown() override {
    BattleEnvironmentSO::ClearCache();
    engine::Paths::SetAssetRoot(previous_);
  }
  std::shared_ptr<BattleConfig> Load(const std::string& name) {
    auto asset = Quillmoor::LoadAssetFile("BattleConfig", "BattleConfig/" + name);
    return asset ? BattleConfig::Read(*asset) : nullptr;
  }
  std::filesystem::path previous_;
};

TEST_F(BattleConfigFixture, ReadsWavesEnemiesAndItsGround) {
  testsupport::LogCapture log;
  auto config = Load("TwoWaves");
  ASSERT_TRUE(config);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(config->battleType, Game::Scene::Battle::BattleType::Elite);
  EXPECT_EQ(config->OpoonentType, Game::Dialog::NPCType::Zombie_tietong);
  ASSERT_EQ(config->initialCardConfig.size(), 1u);
  EXPECT_EQ(config->initialCardConfig[0].row, 3);
  EXPECT_EQ(config->initialCardConfig[0].cardType, Game::Cards::CardType::NormalZombie);
  ASSERT_EQ(config->turnList.size(), 2u);
  EXPECT_EQ(config->turnList[0].CardSetList.size(), 2u);
  EXPECT_EQ(config->turnList[0].CardSetList[1].col, 2);
  EXPECT_TRUE(config->turnList[1].CardSetList.empty());
  ASSERT_TRUE(config->EnvironmentSO);
  EXPECT_EQ(config->EnvironmentSO->PlantableRowList, (std::vector<int>{0, 1}));
  ASSERT_EQ(config->EnvironmentSO->specialGridList.size(), 2u);
  EXPECT_EQ(config->EnvironmentSO->specialGridList[0].type, Game::Cards::GridType::water);
  EXPECT_TRUE(config->OverrideMusic);
  EXPECT_EQ(config->AdditionalBattleSceneScriptList, std::vector<std::string>{"Game.Scene.Battle.SomeScript"});
}

TEST_F(BattleConfigFixture, ABossFightIsReadAsABossBattleAndStaysOneWhenCopied) {
  for (const auto& [name, boss] : {std::pair{"TwoWaves", false}, std::pair{"Boss", true}}) {
    SCOPED_TRACE(name);
    auto config = Load(name);
    ASSERT_TRUE(config);
    EXPECT_EQ(dynamic_cast<const Game::Scene::Battle::BossBattleConfig*>(config.get()) != nullptr, boss);
    auto copy = config->Copy();
    EXPECT_EQ(dynamic_cast<const Game::Scene::Battle::BossBattleConfig*>(copy.get()) != nullptr, boss);
    EXPECT_EQ(copy->name, config->name);
    EXPECT_EQ(copy->turnList.size(), config->turnList.size());
  }
}

TEST_F(BattleConfigFixture, MistakesAreReportedWithTheirPlaceAndTheRestIsKept) {
  testsupport::LogCapture log;
  auto config = Load("Broken");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->battleType, Game::Scene::Battle::BattleType::Normal);
  EXPECT_FALSE(config->EnvironmentSO);
  ASSERT_EQ(config->turnList.size(), 1u);
  EXPECT_TRUE(log.Contains("battleType"));
  EXPECT_TRUE(log.Contains("NoSuchGround"));
  EXPECT_TRUE(log.Contains("turnList[0].CardSetList[0].col"));
  EXPECT_TRUE(log.Contains("wave"));
}

}  // namespace
