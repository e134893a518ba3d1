// The game scene "Main" without a named battle is a run: a new one opens on the
// start scene with a generated map and the starting player, and a saved one is
// resumed in the scene it was saved in, on the same map.
#include <gtest/gtest.h>

#include "engine/Paths.h"
#include "game/GameBootstrap.h"
#include "run/RogueManager.h"
#include "run/overworld/Map.h"
#include "run/overworld/MapManager.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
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

}  // namespace
