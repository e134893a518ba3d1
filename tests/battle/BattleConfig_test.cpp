/*
 * Checks how battle assets on disk become battle records, both through the loader's registered
 * reader and through BattleConfig::Read on a single asset. The asset root and the ground cache are
 * shared by the whole process, so the root is pointed at a test folder and put back afterwards.
 * The fixture's tests read prepared assets and compare fields and log lines. The later ones read
 * again after changing the record, the asset or the ground, to show that nothing is carried over
 * from an earlier read.
 */
#include "battle/BattleConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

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
  // The asset root and the reader must both be set by now, as the load depends on them.
  ConfigLoader::LoadBattleConfig();
  ASSERT_TRUE(ConfigLoader::BatlleConfigs);
  ASSERT_EQ(ConfigLoader::BatlleConfigs->size(), 2u);
  EXPECT_EQ((*ConfigLoader::BatlleConfigs)[0]->name, "Tide");  // BattleConfig/Beach/ sorts before Court/
  EXPECT_EQ((*ConfigLoader::BatlleConfigs)[1]->name, "First");
  // The lookup by name returns the very object held in the list, not a copy.
  EXPECT_EQ(ConfigLoader::FindBattleAsset("First"), (*ConfigLoader::BatlleConfigs)[1]);
  EXPECT_TRUE(log.Lines().empty());
  // The configs and the reader are static and would otherwise reach tests that run later in the
  // same process.
  ConfigLoader::Clear();
  ConfigLoader::SetBattleConfigReader(nullptr);
  engine::Paths::SetAssetRoot(previous);
}

}  // namespace

namespace {

using Game::Scene::Battle::BattleConfig;
using Game::Scene::Battle::BattleEnvironmentSO;

// Switches the asset root before each test and empties the ground cache on both sides of it, so no
// ground read under one root is found under another.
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
  // Gives null when the asset cannot be loaded, which the tests catch with ASSERT_TRUE before
  // using the record.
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
  // A turn without enemies is kept as an empty entry; dropping it would move later waves forward.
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
    // The copy is made through a base pointer, so this fails if Copy builds a plain BattleConfig
    // and loses the boss type.
    EXPECT_EQ(dynamic_cast<const Game::Scene::Battle::BossBattleConfig*>(copy.get()) != nullptr, boss);
    EXPECT_EQ(copy->name, config->name);
    EXPECT_EQ(copy->turnList.size(), config->turnList.size());
  }
}

TEST_F(BattleConfigFixture, MistakesAreReportedWithTheirPlaceAndTheRestIsKept) {
  testsupport::LogCapture log;
  auto config = Load("Broken");
  ASSERT_TRUE(config);
  // An unusable battleType falls back to Normal and an unknown ground leaves the pointer null, but
  // the record is still returned. The turn survives too, although a column in it is reported.
  EXPECT_EQ(config->battleType, Game::Scene::Battle::BattleType::Normal);
  EXPECT_FALSE(config->EnvironmentSO);
  ASSERT_EQ(config->turnList.size(), 1u);
  EXPECT_TRUE(log.Contains("battleType"));
  EXPECT_TRUE(log.Contains("NoSuchGround"));
  EXPECT_TRUE(log.Contains("turnList[0].CardSetList[0].col"));
  EXPECT_TRUE(log.Contains("wave"));
}

// A start of the game reads every battle again: one read before must never
// show through as a stale, shared or silent record.
TEST_F(BattleConfigFixture, EveryReadGivesTheRecordItsAssetAndGroundGiveNow) {
  auto asset = Quillmoor::LoadAssetFile("BattleConfig", "BattleConfig/TwoWaves");
  ASSERT_TRUE(asset);
  auto first = BattleConfig::Read(*asset);
  ASSERT_TRUE(first);
  first->turnList.clear();  // the record is the caller's own
  first->name = "changed";

  auto again = BattleConfig::Read(*asset);
  ASSERT_TRUE(again);
  // The changes made to the first record would show here if both reads shared one object.
  EXPECT_NE(again, first);
  EXPECT_EQ(again->name, "TwoWaves");
  EXPECT_EQ(again->battleType, Game::Scene::Battle::BattleType::Elite);
  EXPECT_EQ(again->turnList.size(), 2u);
  // Unlike the record, the ground is shared: the pointer is the one the ground lookup returns.
  EXPECT_EQ(again->EnvironmentSO, BattleEnvironmentSO::Find("SmallLawn"));

  struct Case {
    const char* what;
    std::function<void(Quillmoor::AssetFile&)> change;
    std::function<void(const BattleConfig&)> check;
  };
  // Each case changes one thing in the asset and names the one field that must follow, so a read
  // that reused a result by name or by content in part would fail at least one of them.
  const Case cases[] = {
      {"an edited wave list", [](auto& a) { a.json["turnList"].erase(1); },
       [](const BattleConfig& c) { EXPECT_EQ(c.turnList.size(), 1u); }},
      {"another kind", [](auto& a) { a.json["battleType"] = "Boss"; },
       [](const BattleConfig& c) { EXPECT_TRUE(dynamic_cast<const Game::Scene::Battle::BossBattleConfig*>(&c)); }},
      {"another asset name", [](auto& a) { a.name = "Renamed"; },
       [](const BattleConfig& c) { EXPECT_EQ(c.name, "Renamed"); }},
      {"no ground", [](auto& a) { a.json.erase("EnvironmentSO"); },
       [](const BattleConfig& c) { EXPECT_FALSE(c.EnvironmentSO); }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // The change goes into a copy, because the original asset is read again below and must be as
    // it was.
    auto changed = *asset;
    test.change(changed);
    auto config = BattleConfig::Read(changed);
    ASSERT_TRUE(config);
    test.check(*config);
    // And back: the unchanged asset reads as it did.
    auto back = BattleConfig::Read(*asset);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "TwoWaves");
    EXPECT_EQ(back->turnList.size(), 2u);
    EXPECT_EQ(back->battleType, Game::Scene::Battle::BattleType::Elite);
    EXPECT_TRUE(back->EnvironmentSO);
  }

  // The ground loads afresh on a new start and may have shrunk under the
  // battle's enemies: the places are checked against the grid it has now.
  engine::Paths::SetAssetRoot(THORNVALE_TEST_FIXTURES "/battle_config_narrow");
  // Without this the ground cached from the first folder would be found again and the narrower one
  // never loaded.
  BattleEnvironmentSO::ClearCache();
  testsupport::LogCapture log;
  auto narrow = BattleConfig::Read(*asset);
  ASSERT_TRUE(narrow);
  ASSERT_TRUE(narrow->EnvironmentSO);
  EXPECT_EQ(narrow->EnvironmentSO->ColCount, 2);
  // The second enemy of the first wave stands in column 2, while a ground of two columns has only
  // 0 and 1.
  EXPECT_TRUE(log.Contains("turnList[0].CardSetList[1].col"));
}

TEST_F(BattleConfigFixture, AReadThatReportsReportsAgainEveryTime) {
  auto asset = Quillmoor::LoadAssetFile("BattleConfig", "BattleConfig/Broken");
  ASSERT_TRUE(asset);
  for (int read = 0; read < 3; ++read) {
    SCOPED_TRACE(read);
    // A new capture for each pass, so a report from an earlier read cannot satisfy the checks of a
    // later one.
    testsupport::LogCapture log;
    ASSERT_TRUE(BattleConfig::Read(*asset));
    EXPECT_TRUE(log.Contains("NoSuchGround"));
    EXPECT_TRUE(log.Contains("turnList[0].CardSetList[0].col"));
  }
}

}  // namespace
