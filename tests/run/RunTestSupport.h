// Shared set-up of the run tests: the authored content loaded into the registry
// as start-up does it, and a game scene with the run manager, the map manager
// and the save manager, a run not yet started.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleSubsystem.h"
#include "cards/CardsSubsystem.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/config/ConfigLoader.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "framework/GameManager.h"
#include "framework/save/SaveUtils.h"
#include "run/RogueManager.h"
#include "run/save/SceneDataBridge.h"
#include "skills/SkillsSubsystem.h"
#include "support/EngineFixture.h"
#include "usages/UsagesSubsystem.h"

namespace runtests {

inline void LoadAuthoredContent() {
  Game::Cards::Usage::RegisterSubsystem();
  Game::Cards::RegisterSubsystem();
  Game::Scene::Battle::RegisterSubsystem();
  Game::Cards::Skill::RegisterSubsystem();
  engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
  Game::Cards::ConfigLoader::Clear();
  Game::Cards::CardPoolMgr::Clear();
  Game::Cards::ConfigLoader::LoadResources();
}

class RunTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadAuthoredContent();
    BuildScene();
  }
  // The objects of "Main" that a run stands on; call StartRun to begin.
  void BuildScene() {
    engine::World::BeginBatch();
    engine::GameObject::Create("GameManager")->AddComponent<Quillmoor::GameManager>();
    rogue = engine::GameObject::Create("RogueManager")->AddComponent<Game::Rogue::RogueManager>();
    rogue->mapManager = engine::GameObject::Create("MapManager")->AddComponent<Game::Rogue::MapManager>();
    rogue->saveManager = engine::GameObject::Create("SaveManager")->AddComponent<Game::Rogue::SaveManager>();
    engine::World::EndBatch();
  }
  void StartRun() { rogue->InitGameData(); }
  std::string SaveText() const {
    std::string text;
    engine::ReadFile(Quillmoor::SaveUtils::GetFilePath(Game::Rogue::SaveManager::SaveName), text);
    return text;
  }

  Game::Rogue::RogueManager* rogue = nullptr;
};

}  // namespace runtests
