// The game scene "Main" without a named battle is a run: a new one opens on the
// start scene with a generated map and the starting player, and a saved one is
// resumed in the scene it was saved in, on the same map.
#include <gtest/gtest.h>

#include "battle/BattleConfig.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "game/GameBootstrap.h"
#include "game/StartScenePass.h"
#include "run/RogueManager.h"
#include "run/overworld/Map.h"
#include "run/overworld/MapManager.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "run/scenes/cardoption/SceneCardOption.h"
#include "run/scenes/SceneSwitcher.h"
#include "support/EngineFixture.h"

namespace {

using Game::Scene::SceneSwitcher;
using Game::Scene::SceneType;

class RunStart : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    game::GameBootstrap::RegisterAll();
    Game::Rogue::SaveManager::ClearCurrent();
  }
  void TearDown() override {
    Game::Rogue::SaveManager::ClearCurrent();
    Game::Rogue::SceneDataBridge::Reset();
    EngineTest::TearDown();
  }
  void OpenMain() {
    ASSERT_TRUE(game::GameBootstrap::Start("Main"));
    StepSeconds(1.0f, 1.0f / 30.0f);
  }
};

TEST_F(RunStart, ANewRunOpensOnTheStartSceneAndASavedOneWhereItWasSaved) {
  OpenMain();
  auto* rogue = Game::Rogue::RogueManager::Instance();
  auto* maps = Game::Rogue::MapManager::Instance();
  ASSERT_TRUE(rogue && maps && SceneSwitcher::Instance());
  EXPECT_EQ(SceneSwitcher::Instance()->CurrentSceneType, SceneType::Start);
  ASSERT_TRUE(rogue->GetPlayer());
  ASSERT_TRUE(rogue->GetPlayerCardInventory());
  EXPECT_GT(rogue->GetPlayer()->data.Health(), 0);
  ASSERT_TRUE(maps->GetMap());
  EXPECT_EQ(rogue->CurrentMapIndex(), 0);
  const int seed = rogue->Seed;

  ASSERT_TRUE(rogue->SaveCurrent(SceneType::OverWorld, nullptr));
  Game::Rogue::SceneDataBridge::saveData = Game::Rogue::SaveManager::Load();
  ASSERT_TRUE(Game::Rogue::SceneDataBridge::saveData);
  OpenMain();
  rogue = Game::Rogue::RogueManager::Instance();
  ASSERT_TRUE(rogue && SceneSwitcher::Instance());
  EXPECT_EQ(SceneSwitcher::Instance()->CurrentSceneType, SceneType::OverWorld);
  EXPECT_EQ(rogue->Seed, seed);
  EXPECT_TRUE(Game::Rogue::MapManager::Instance()->GetMap());
}

// The next battle never repeats the one handed out last, also in a run
// continued from its save: the save carries the last battle's name, so a
// continued run draws from the same choices as the run it came from.
TEST_F(RunStart, AContinuedRunLeavesOutTheBattleHandedOutLastAsTheRunItCameFrom) {
  OpenMain();
  auto* rogue = Game::Rogue::RogueManager::Instance();
  ASSERT_TRUE(rogue);
  auto drawn = rogue->GetNextBattleConfig(Game::Scene::Battle::BattleType::Normal);
  ASSERT_TRUE(drawn);
  ASSERT_TRUE(rogue->SaveCurrent(SceneType::CardOption, nullptr));
  auto save = Game::Rogue::SaveManager::Load();
  ASSERT_TRUE(save);
  ASSERT_TRUE(save->lastBattleConfigName);
  EXPECT_EQ(*save->lastBattleConfigName, drawn->name);
  EXPECT_FALSE(save->battleConfigName) << "no battle to resume in outside a battle";
  const auto random = engine::Random::GetState();
  auto straight = rogue->GetNextBattleConfig(Game::Scene::Battle::BattleType::Normal);
  ASSERT_TRUE(straight);
  EXPECT_NE(straight->name, drawn->name);

  Game::Rogue::SceneDataBridge::saveData = save;
  OpenMain();
  rogue = Game::Rogue::RogueManager::Instance();
  ASSERT_TRUE(rogue && rogue->GetLastBattleConfig() && *rogue->GetLastBattleConfig());
  EXPECT_EQ((*rogue->GetLastBattleConfig())->name, drawn->name);
  engine::Random::SetState(random);
  auto continued = rogue->GetNextBattleConfig(Game::Scene::Battle::BattleType::Normal);
  ASSERT_TRUE(continued);
  EXPECT_EQ(continued->name, straight->name);
}

// A won normal battle saves the card choice with its rewards; an elite's saves
// the chest with the card choice queued after it, and the chained card choice
// is saved when it is entered.
TEST_F(RunStart, AWonBattleSavesTheSceneItLeadsTo) {
  OpenMain();
  ASSERT_TRUE(gametests::PassStartScene([this](float seconds) { StepSeconds(seconds, 1.0f / 30.0f); }));
  auto* rogue = Game::Rogue::RogueManager::Instance();
  ASSERT_TRUE(rogue);
  auto pool = rogue->GetRandomCardDatas(Game::Cards::CardAccess::Creature, 2);
  ASSERT_TRUE(pool && !pool->empty());
  const Game::Scene::Battle::RewardGroups rewards{*pool, *pool};
  struct Case {
    Game::Scene::Battle::BattleType won;
    SceneType saved;
    std::vector<SceneType> chain;
  };
  const Case cases[] = {{Game::Scene::Battle::BattleType::Normal, SceneType::CardOption, {}},
                        {Game::Scene::Battle::BattleType::Elite, SceneType::Chest, {SceneType::CardOption}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.won));
    Game::Rogue::SaveManager::ClearCurrent();
    rogue->LeadOn(c.won, rewards);
    StepSeconds(4.0f, 1.0f / 30.0f);
    EXPECT_EQ(SceneSwitcher::Instance()->CurrentSceneType, c.saved);
    auto save = Game::Rogue::SaveManager::Load();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->currentSceneType, c.saved);
    EXPECT_EQ(save->pendingSceneChain, c.chain);
    EXPECT_EQ(Game::Rogue::SaveManager::LoadCardOptionRewards(save.get()).size(), 2u);
  }
  // Leaving the chest enters the queued card choice, saved with the rest of the chain.
  Game::Rogue::SaveManager::ClearCurrent();
  SceneSwitcher::Instance()->SwitchToNextChainedSceneOr(SceneType::OverWorld);
  StepSeconds(4.0f, 1.0f / 30.0f);
  EXPECT_EQ(SceneSwitcher::Instance()->CurrentSceneType, SceneType::CardOption);
  auto save = Game::Rogue::SaveManager::Load();
  ASSERT_TRUE(save);
  EXPECT_EQ(save->currentSceneType, SceneType::CardOption);
  EXPECT_TRUE(save->pendingSceneChain.empty());
  EXPECT_EQ(Game::Rogue::SaveManager::LoadCardOptionRewards(save.get()).size(), 2u);
}

// A won boss's card choice is not saved; leaving it opens the next map, which
// becomes the run's save.
TEST_F(RunStart, AfterTheBossesRewardTheRunGoesOnOnTheNextMap) {
  OpenMain();
  ASSERT_TRUE(gametests::PassStartScene([this](float seconds) { StepSeconds(seconds, 1.0f / 30.0f); }));
  auto* rogue = Game::Rogue::RogueManager::Instance();
  ASSERT_TRUE(rogue && rogue->MapConfigs.size() >= 2);
  auto cards = rogue->GetRandomCardDatas(Game::Cards::CardAccess::Creature, 2);
  ASSERT_TRUE(cards);
  rogue->LeadOn(Game::Scene::Battle::BattleType::Boss, {*cards});
  StepSeconds(4.0f, 1.0f / 30.0f);
  auto* cardOption = dynamic_cast<Game::Scene::SceneCardOption*>(SceneSwitcher::Instance()->currentScene.Get());
  ASSERT_TRUE(cardOption);
  EXPECT_FALSE(Game::Rogue::SaveManager::HasSave());
  cardOption->Exit();
  StepSeconds(4.0f, 1.0f / 30.0f);
  EXPECT_EQ(SceneSwitcher::Instance()->CurrentSceneType, SceneType::OverWorld);
  EXPECT_EQ(rogue->CurrentMapIndex(), 1);
  auto save = Game::Rogue::SaveManager::Load();
  ASSERT_TRUE(save);
  EXPECT_EQ(save->currentSceneType, SceneType::OverWorld);
  EXPECT_EQ(save->mapSaveData.MapIndex, 1);
}

}  // namespace
