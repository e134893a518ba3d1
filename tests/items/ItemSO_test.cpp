/*
 * Loads item assets from the config_upper fixture and checks which of them the ConfigLoader
 * registry keeps, then draws from an item pool built with one of them. The asset root, the item
 * reader and the loaded registry are shared by the process, so the test puts them back at its end.
 */
#include "items/ItemSO.h"

#include <gtest/gtest.h>

#include "cards/config/ConfigLoader.h"
#include "cards/config/ItemPoolSO.h"
#include "engine/Paths.h"
#include "support/LogCapture.h"

namespace {

using Game::Cards::ConfigLoader;
using Game::ITEM::ItemType;

TEST(ItemSO, RegistryFilesItemsByTheirRecordsTypeFirstKept) {
  const auto previous = engine::Paths::AssetRoot();
  engine::Paths::SetAssetRoot(THORNVALE_TEST_FIXTURES "/config_upper");
  // The reader has to be registered before LoadItemConfig, which uses it to read the items.
  Game::ITEM::ItemSO::RegisterLoader();
  testsupport::LogCapture log;
  ConfigLoader::Clear();
  ConfigLoader::LoadItemConfig();
  ASSERT_TRUE(ConfigLoader::ItemConfigsDic);
  std::vector<ItemType> order;
  for (auto& [type, item] : *ConfigLoader::ItemConfigsDic) order.push_back(type);
  EXPECT_EQ(order, (std::vector<ItemType>{ItemType::Cola, ItemType::Wire}));
  const auto* cola = ConfigLoader::ItemConfigsDic->Find(ItemType::Cola);
  ASSERT_TRUE(cola);
  EXPECT_EQ((*cola)->name, "Cola");
  EXPECT_TRUE((*cola)->ShowInStore);
  // The asset without an item record and the repeated type are left out silently.
  EXPECT_TRUE(log.Lines().empty());
  // Left out of the dictionary by type, yet still found by asset name.
  EXPECT_TRUE(ConfigLoader::FindItemAsset("NoRecord"));

  Game::Cards::ItemPoolSO pool;
  // An empty pool gives null instead of drawing from nothing.
  EXPECT_EQ(pool.GetRandomItem(), nullptr);
  pool.itemPool.push_back(*cola);
  EXPECT_EQ(pool.GetRandomItem(), *cola);

  ConfigLoader::Clear();
  ConfigLoader::SetItemConfigReader(nullptr);
  engine::Paths::SetAssetRoot(previous);
}

}  // namespace
