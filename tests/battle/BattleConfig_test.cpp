#include "battle/BattleConfig.h"

#include <gtest/gtest.h>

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
