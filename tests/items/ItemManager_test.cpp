/*
 * Checks how owned items are made, refused, removed and released, and how a player records them.
 * The ItemsTest fixture loads the items_basic content, installs a recording bar and zeroes the
 * static counters of ProbeLogic before each test, so the counts below are totals since the test
 * began. Most tests drive an ItemManager directly; the last one goes through Player, which
 * additionally needs an IPlayerItemsMaker service in scope.
 */
#include "items/ItemManager.h"

#include <gtest/gtest.h>

#include "cards/state/GameGloabalState.h"
#include "items/ItemQuery.h"
#include "items/ItemsTestSupport.h"
#include "run/Player.h"
#include "support/LogCapture.h"

namespace itemtests {
namespace {

using Game::ITEM::ItemManager;
using Game::ITEM::ItemRarity;
using Game::ITEM::PassiveItem;

using ItemManagerTest = ItemsTest;

TEST_F(ItemManagerTest, AnAddedItemIsACopyOfItsTemplateWithItsOwnLogic) {
  ItemManager items;
  testsupport::LogCapture log;
  auto probe = items.AddItem(ItemType::Cola);
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->Name, "探针");
  EXPECT_EQ(ProbeLogic::adds, 1);
  EXPECT_EQ(ProbeLogic::acquires, 0) << "adding is not gaining";
  ASSERT_TRUE(probe->logic);
  // The logic points back at the copy, not at the template it was made from.
  EXPECT_EQ(probe->logic->item, probe.get());
  EXPECT_TRUE(items.IsContainsItem(ItemType::Cola));
  EXPECT_EQ(bar.shown, std::vector<ItemType>{ItemType::Cola});

  // The copy shares its template's events, so whoever listens to the template hears it.
  auto templ = ItemManager::GetItemData(ItemType::Cola);
  ASSERT_TRUE(templ);
  EXPECT_NE(templ.get(), probe.get());
  int flashes = 0;
  templ->TriggerEffectEvent->Add([&] { ++flashes; });
  probe->logic->TriggerEffectFeedback();
  EXPECT_EQ(flashes, 1);
  EXPECT_FALSE(templ->logic) << "the template never owns a logic";

  EXPECT_EQ(items.AddItem(ItemType::Mouse), nullptr) << "no configuration";
  // The capture has been open since before the first addition, so this covers both calls: a type
  // without configuration gives null and logs nothing.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(ItemManager::GetItemData(ItemType::Mouse), nullptr);
}

TEST_F(ItemManagerTest, AnItemWhoseLogicCannotBeMadeIsRefusedOrOwnedWithoutEffect) {
  ItemManager items;
  {
    testsupport::LogCapture log;
    EXPECT_EQ(items.AddItem(ItemType::Bomb), nullptr);
    // The refusal gives a single error that names both the item and the class that could not be
    // made, which is what a content author needs to find the entry.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Bomb"));
    EXPECT_TRUE(log.Contains("Game.ITEM.Logic.Item_NoSuchLogic"));
    EXPECT_FALSE(items.IsContainsItem(ItemType::Bomb));
    EXPECT_TRUE(bar.shown.empty()) << "nothing half-made reaches the bar";
  }
  // The first capture ended with its block, so the count of 1 below belongs to Pill alone.
  testsupport::LogCapture log;
  auto plain = items.AddItem(ItemType::Pill);
  ASSERT_TRUE(plain);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("Pill logic script is not assigned"));
  EXPECT_FALSE(plain->logic);
  EXPECT_EQ(bar.shown, std::vector<ItemType>{ItemType::Pill});
  // An owned item may have a null logic. Gaining and removing it must both cope with that, and the
  // removal still reports success.
  items.OnAcquire(ItemType::Pill);
  EXPECT_TRUE(items.RemoveItem(ItemType::Pill));
}

TEST_F(ItemManagerTest, RemovingUndoesOneItemWhileReleasingUndoesAllAndLeavesTheBar) {
  ItemManager items;
  items.AddItem(ItemType::Cola);
  items.AddItem(ItemType::Scallion);
  EXPECT_TRUE(items.RemoveItem(ItemType::Cola));
  EXPECT_EQ(ProbeLogic::removes, 1);
  // A second removal finds nothing, returns false and must not run OnRemove again, so the counter
  // stays at 1.
  EXPECT_FALSE(items.RemoveItem(ItemType::Cola));
  EXPECT_EQ(ProbeLogic::removes, 1);
  EXPECT_EQ(bar.shown, std::vector<ItemType>{ItemType::Scallion});

  items.AddItem(ItemType::Cola);
  items.Release();
  // One removal came from RemoveItem above; Release adds one each for Scallion and the newly added
  // Cola, 1 + 2 = 3. It does not tell the bar, which still shows both.
  EXPECT_EQ(ProbeLogic::removes, 3);
  EXPECT_TRUE(items.items.empty());
  EXPECT_EQ(bar.shown, (std::vector<ItemType>{ItemType::Scallion, ItemType::Cola}));
}

TEST_F(ItemManagerTest, TheStoreIsOfferedWhatIsNeitherOwnedNorHidden) {
  ItemManager items;
  auto rest = items.GetTheRestItem();
  EXPECT_EQ(std::count(rest.begin(), rest.end(), ItemType::Scallion), 0) << "not shown in the store";
  EXPECT_EQ(std::count(rest.begin(), rest.end(), ItemType::Cola), 1);
  // Adding everything on offer empties the list except for Bomb: its addition is refused, so it is
  // never owned and stays on offer. Scallion is absent for another reason, being hidden from the
  // store.
  for (auto type : rest) items.AddItem(type);
  EXPECT_EQ(items.GetTheRestItem(), std::vector<ItemType>{ItemType::Bomb}) << "only what cannot be owned is left";
}

TEST_F(ItemManagerTest, ANameIsColouredByRarityAndEnlarged) {
  // The last row casts 7 to a rarity that has no colour of its own: the name is still enlarged but
  // gets no colour tag. Tags are compared as exact text, including the mixed case of the Rare
  // colour.
  const struct {
    ItemRarity rarity;
    const char* expected;
  } rows[] = {{ItemRarity::Normal, "<size=130%><color=#BBBBBB>葱</color></size>"},
              {ItemRarity::Rare, "<size=130%><color=#00FFff>葱</color></size>"},
              {ItemRarity::Epic, "<size=130%><rainb>葱</rainb></size>"},
              {static_cast<ItemRarity>(7), "<size=130%>葱</size>"}};
  for (const auto& row : rows) {
    PassiveItem item;
    item.Name = "葱";
    item.rarity = row.rarity;
    EXPECT_EQ(item.GetRichTextName(), row.expected);
  }
}

TEST_F(ItemManagerTest, TheCounterEventHearsTheNewValueBeforeItIsStored) {
  PassiveItem item;
  std::vector<std::pair<int, int>> heard;
  // The listener reads Counter() while it is being notified, so each pair is (new value, value
  // still stored). SetCounter(4) gives {4, 0} and SetCounter(0) then gives {0, 4}; storing before
  // notifying would give {4, 4} and {0, 0}.
  item.UpdateCounterEvent->Add([&](int value) { heard.emplace_back(value, item.Counter()); });
  item.SetCounter(4);
  item.SetCounter(0);
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{4, 0}, {0, 4}}));
  EXPECT_EQ(item.Counter(), 0);
}

TEST_F(ItemManagerTest, ThePlayerRecordsANewGainAndRestoresWithoutOneTimeEffects) {
  Game::ITEM::ItemManagerMaker maker;
  // Declared ahead of both players, so the service is in place at each Init and is still
  // registered when they are destroyed.
  Quillmoor::ScopedService<Game::Rogue::IPlayerItemsMaker> makerService{&maker};
  {
    Game::Rogue::Player player;
    player.Init(Game::Rogue::PlayerData{});
    player.AddItem(ItemType::Cola);
    // Owning Cola already makes this a no-op: neither counter moves past 1 and the record keeps a
    // single entry.
    player.AddItem(ItemType::Cola);
    EXPECT_EQ(ProbeLogic::adds, 1);
    EXPECT_EQ(ProbeLogic::acquires, 1);
    player.AddItem(ItemType::Bomb);
    player.AddItem(ItemType::Pill, false);
    EXPECT_EQ(player.data.itemData, std::vector<ItemType>{ItemType::Cola})
        << "a refused item is not recorded, nor one added without recording";
    player.RemoveItem(ItemType::Pill);
    player.RemoveItem(ItemType::Cola);
    EXPECT_TRUE(player.data.itemData.empty());
    // Two items were removed, but Pill has no logic to call, so only Cola counts.
    EXPECT_EQ(ProbeLogic::removes, 1);
  }

  Game::Rogue::PlayerData saved;
  // The list holds a refused item and a repeated one. Only the first Cola is added, taking adds
  // from the 1 of the block above to 2.
  saved.itemData = {ItemType::Cola, ItemType::Bomb, ItemType::Cola};
  Game::Rogue::Player player;
  player.Init(saved);
  EXPECT_EQ(ProbeLogic::adds, 2);
  EXPECT_EQ(ProbeLogic::acquires, 1) << "a restore never gains";
  EXPECT_TRUE(ProbeLogic::addedWhileRestoring);
  EXPECT_FALSE(Game::ITEM::GameGloabalState::IsRestoringItemState) << "cleared though an addition failed";
  EXPECT_EQ(player.data.itemData, saved.itemData) << "the loaded list is left as it was";
  EXPECT_TRUE(player.OwnsItem(ItemType::Cola));
  EXPECT_FALSE(player.OwnsItem(ItemType::Bomb));
  player.Release();
  EXPECT_FALSE(player.OwnsItem(ItemType::Cola));
  // Release drops the owned items but not the record, so the list can still be saved afterwards.
  EXPECT_EQ(player.data.itemData, saved.itemData);
}

}  // namespace
}  // namespace itemtests
