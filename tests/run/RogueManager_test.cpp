/*
 * Checks one run from start to end through the RunTest fixture. StartRun loads the game scene,
 * whose loader builds the managers and calls InitGameData, so rogue is valid only after it and any
 * state the run is to start from must be set before it. The tests then call the manager directly
 * and read the results from the player's record, the map, the log, the save and menuLoads, which
 * counts loads of the menu scene. Loading the menu is the end of a run.
 */
#include "run/RogueManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/event/EventDefine_Game.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/input/MyInput.h"
#include "run/RunTestSupport.h"
#include "run/overworld/MapManager.h"
#include "support/LogCapture.h"

namespace {

using Game::Rogue::MapConfigSO;
using Game::Rogue::SaveManager;
using Game::Rogue::SceneDataBridge;
using Game::Scene::Battle::BattleType;
using Game::Scene::OverWorld::MapNodeType;

// Compares by name, so the drawn config need not be the same object as the one in the pool.
bool InPool(const MapConfigSO::BattlePool& pool, const std::string& name) {
  return std::any_of(pool.begin(), pool.end(), [&](const auto& config) { return config->name == name; });
}

class RogueManagerTest : public runtests::RunTest {};

TEST_F(RogueManagerTest, ANewRunStartsOnTheFirstMapWithTheStartingPlayerAndNoSave) {
  SaveManager::ClearCurrent();
  StartRun();
  ASSERT_NE(rogue->player, nullptr);
  EXPECT_EQ(rogue->CurrentMapIndex(), 0);
  EXPECT_EQ(rogue->FightCount, 0);
  ASSERT_NE(rogue->mapManager->GetMap(), nullptr);
  // MaxLayerCount leaves out the start and boss layers, so it equals the configured rows, while
  // LayerCount is two more.
  EXPECT_EQ(rogue->mapManager->GetMap()->MaxLayerCount(), rogue->currentMapConfig->rows);
  EXPECT_EQ(rogue->mapManager->GetMap()->seed(), rogue->Seed);
  const auto& data = rogue->player->data;
  EXPECT_EQ(data.Money(), 100);
  EXPECT_EQ(data.Health(), 5);
  EXPECT_EQ(data.MaxHealth(), 10);
  EXPECT_EQ(data.inventoryData.size(), 8u);
  EXPECT_EQ(rogue->GetPlayerCardInventory()->CardList, data.inventoryData) << "the deck and the record share cards";
  EXPECT_EQ(data.storeCardDeletePrice, 75);
  EXPECT_FALSE(SaveManager::HasSave());

  // The deck's changes reach the record at once.
  rogue->GetPlayerCardInventory()->RemoveCard(data.inventoryData.front());
  EXPECT_EQ(rogue->player->data.inventoryData.size(), 7u);
}

TEST_F(RogueManagerTest, AFailedMapLoadKeepsTheRunItsMapAndItsSeed) {
  StartRun();
  const int seed = rogue->Seed;
  auto* map = rogue->mapManager->GetMap();
  testsupport::LogCapture log;
  // Map 0 is the one already loaded, so asking for it again is refused with a different message
  // from the one for an index outside the list. 99 and -1 then try both ends of the range.
  rogue->LoadNewMap(0);
  EXPECT_TRUE(log.Contains("cant load current map"));
  rogue->LoadNewMap(99);
  EXPECT_TRUE(log.Contains("map index 99 not safe"));
  rogue->LoadNewMap(-1);
  EXPECT_TRUE(log.Contains("map index -1 not safe"));
  EXPECT_EQ(rogue->Seed, seed) << "no new seed for a map that does not exist";
  // Comparing pointers shows that the map object itself was kept, not replaced by an equal one.
  EXPECT_EQ(rogue->mapManager->GetMap(), map);
  EXPECT_EQ(rogue->CurrentMapIndex(), 0);
}

TEST_F(RogueManagerTest, MoneyIsAddedWithItsMessageAndNothingHappensForNoMoney) {
  StartRun();
  std::vector<int> raised;
  Quillmoor::Event::EventMgrCoroutine::AddListener<EventDefine_Game::OnPlayerGainMoney>(
      [&](EventDefine_Game::OnPlayerGainMoney* message) -> engine::Routine {
        raised.push_back(message->Money);
        co_return;
      });
  // A negative amount is ignored like zero: AddMoney(-5) takes nothing away and raises no message.
  for (int value : {0, -5}) rogue->AddMoney(value);
  EXPECT_EQ(rogue->GetMoney(), 100);
  EXPECT_TRUE(raised.empty());
  rogue->AddMoney(7);
  EXPECT_EQ(rogue->GetMoney(), 107);
  // The message carries the amount added, 7, not the new total of 107. It has arrived by the time
  // AddMoney returns, as no frame is stepped here.
  EXPECT_EQ(raised, std::vector<int>{7});
}

TEST_F(RogueManagerTest, TheFourthFightOfAMapIsStrongAndNoFightRepeatsTheLast) {
  StartRun();
  const MapConfigSO& map = *rogue->currentMapConfig;
  std::string last;
  for (int fight = 0; fight < 12; ++fight) {
    auto config = rogue->GetNextBattleConfig(BattleType::Normal);
    ASSERT_NE(config, nullptr);
    // The loop counts from 0, so fights 0, 1 and 2 draw from the weak pool and fight 3, the
    // fourth, is the first from the strong pool.
    EXPECT_TRUE(InPool(fight < 3 ? map.WeakEnemyPool : map.StrongEnemyPool, config->name))
        << config->name << " as fight " << fight + 1;
    EXPECT_NE(config->name, last);
    last = config->name;
  }
  EXPECT_EQ(rogue->FightCount, 12);
  auto elite = rogue->GetNextBattleConfig(BattleType::Elite);
  ASSERT_NE(elite, nullptr);
  EXPECT_EQ(elite->battleType, BattleType::Elite);
  // Looks the drawn elite up again by name, to check the type on the asset itself and not just on
  // the config the draw returned.
  auto asset = Game::Cards::ConfigLoader::FindBattleAsset(elite->name);
  EXPECT_EQ(asset->battleType, BattleType::Elite) << "authored elite";
  auto boss = rogue->GetNextBattleConfig(BattleType::Boss);
  EXPECT_TRUE(InPool(map.BossEnemyPool, boss->name));
}

TEST_F(RogueManagerTest, TheTutorialRunOpensWithTheTutorialBattleWhenItIsANormalFight) {
  // Must be set before StartRun, because InitGameData runs inside the scene load.
  SceneDataBridge::FirstPlayThisGame = true;
  StartRun();
  auto elite = rogue->GetNextBattleConfig(BattleType::Elite);
  EXPECT_NE(elite->name, "tutorial") << "only a Normal first fight";
  // Makes the next draw count as the first fight again after the elite draw.
  rogue->FightCount = 0;
  auto first = rogue->GetNextBattleConfig(BattleType::Normal);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "tutorial");
  EXPECT_EQ(rogue->FightCount, 1);
  EXPECT_NE(rogue->GetNextBattleConfig(BattleType::Normal)->name, "tutorial");
}

TEST_F(RogueManagerTest, TheLossDeletesTheSaveOnceHoldsInputAndLoadsTheMenuOnce) {
  StartRun();
  ASSERT_TRUE(rogue->SaveCurrent());
  int loses = 0;
  Quillmoor::Event::EventMgrCoroutine::AddListener<EventDefine_Game::OnGameLose>(
      [&](EventDefine_Game::OnGameLose*) -> engine::Routine {
        ++loses;
        // Holds the listener open for a second, so that a menu load which did not wait for it
        // would show.
        co_await engine::WaitSeconds{1.0f};
      });
  // The loss is handled inside SetHealth: the save, the input handle and the process type are
  // checked without a frame in between.
  rogue->player->data.SetHealth(-3);
  EXPECT_FALSE(SaveManager::HasSave());
  EXPECT_EQ(MyInput::CurrentHandleName, "Death");
  EXPECT_EQ(rogue->CurrentProcessType, Game::Rogue::GameProcessType::GameLose);
  // A save written meanwhile (by hand here) is not deleted by later calls.
  ASSERT_TRUE(Quillmoor::SaveUtils::SaveText(SaveManager::SaveName, "{}"));
  // Two more ways into the loss, by health and by a direct call. The hand-written save must
  // survive both, which shows that the deletion belongs to the first loss alone.
  rogue->player->data.SetHealth(0);
  rogue->LoseGame();
  EXPECT_TRUE(SaveManager::HasSave());
  EXPECT_FALSE(rogue->SaveCurrent()) << "a dead player is never saved";
  EXPECT_EQ(SaveText(), "{}");
  EXPECT_EQ(menuLoads, 0) << "the loss listeners run to their end first";
  // Two seconds outlast the listener's one, so the menu load that waits for it has happened by
  // now.
  StepSeconds(2.0f);
  EXPECT_EQ(loses, 1);
  EXPECT_EQ(menuLoads, 1);
  EXPECT_EQ(Game::Rogue::RogueManager::Instance(), nullptr);
}

TEST_F(RogueManagerTest, AFinishedBossLeadsToTheNextMapOrEndsTheRun) {
  StartRun();
  ASSERT_GE(rogue->MapConfigs.size(), 2u);
  const int seed = rogue->Seed;
  // Any value but 0 will do: it makes the reset by the next map visible.
  rogue->FightCount = 5;
  rogue->FinishBossReward();
  EXPECT_EQ(rogue->CurrentMapIndex(), 1);
  EXPECT_EQ(rogue->FightCount, 0);
  EXPECT_NE(rogue->Seed, seed);
  EXPECT_EQ(menuLoads, 0);
  while (rogue->CurrentMapIndex() + 1 < static_cast<int>(rogue->MapConfigs.size())) rogue->FinishBossReward();
  // The loop above stops on the last map, with three maps at index 2. The save is written here so
  // that its deletion at the end of the run can be seen.
  ASSERT_TRUE(rogue->SaveCurrent());
  rogue->FinishBossReward();
  EXPECT_FALSE(SaveManager::HasSave());
  // The menu is loaded by the following frame, so one step is needed before counting it.
  Step();
  EXPECT_EQ(menuLoads, 1) << "after the last map the run ends in the menu";
}

TEST_F(RogueManagerTest, NodeClicksDrawTheirBattleOrPayTheChest) {
  StartRun();
  auto* map = rogue->mapManager->GetMap();
  Game::Scene::OverWorld::MapNode* chest = nullptr;
  Game::Scene::OverWorld::MapNode* fight = nullptr;
  for (const auto& layer : map->GetLayerList())
    for (const auto& node : layer->nodes) {
      if (!chest && node->nodeType == MapNodeType::Chest) chest = node.get();
      if (!fight && node->nodeType == MapNodeType::Fight) fight = node.get();
    }
  ASSERT_TRUE(chest && fight);
  testsupport::LogCapture log;
  std::set<int> gains;
  for (int i = 0; i < 60; ++i) {
    const int before = rogue->GetMoney();
    // OnClick is called on the node with no Visit before it, so the same chest can pay 60 times. A
    // click that paid nothing would put 0 into gains and fail the lower bound.
    chest->OnClick();
    gains.insert(rogue->GetMoney() - before);
  }
  // The set is sorted, so its first and last entries are the smallest and largest payment.
  EXPECT_GE(*gains.begin(), 40);
  EXPECT_LE(*gains.rbegin(), 49);
  fight->OnClick();
  EXPECT_EQ(rogue->FightCount, 1);
  map->GetStartNode()->OnClick();
  EXPECT_EQ(rogue->FightCount, 1) << "the start node opens nothing";
}

}  // namespace
