// Shared set-up of the run tests: the authored content loaded into the registry
// as start-up does it, and a game scene with the run manager, the map manager
// and the save manager, a run not yet started.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleSubsystem.h"
#include "cards/CardsSubsystem.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/config/ConfigLoader.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "framework/GameManager.h"
#include "framework/GameSceneManager.h"
#include "framework/Service.h"
#include "framework/save/SaveUtils.h"
#include "run/IPlayerItems.h"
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

// The owned items of a run tested without the items subsystem: a plain list of
// types, each gain kept, with no effects.
class ListedItems : public Game::Rogue::IPlayerItems {
 public:
  bool TryAddItem(Game::ITEM::ItemType type) override {
    owned.push_back(type);
    return true;
  }
  void OnAcquire(Game::ITEM::ItemType) override {}
  bool RemoveItem(Game::ITEM::ItemType type) override { return std::erase(owned, type) > 0; }
  bool IsContainsItem(Game::ITEM::ItemType type) const override {
    return std::find(owned.begin(), owned.end(), type) != owned.end();
  }
  void Release() override { owned.clear(); }
  std::vector<Game::ITEM::ItemType> GetTheRestItem() const override { return {}; }
  std::optional<int> GetCounter(Game::ITEM::ItemType type) const override {
    if (!IsContainsItem(type)) return std::nullopt;
    auto it = counters.find(type);
    return it == counters.end() ? 0 : it->second;
  }
  void SetCounter(Game::ITEM::ItemType type, int value) override {
    if (IsContainsItem(type)) counters[type] = value;
  }

  std::vector<Game::ITEM::ItemType> owned;
  std::map<Game::ITEM::ItemType, int> counters;
};

class ListedItemsMaker : public Game::Rogue::IPlayerItemsMaker {
 public:
  std::unique_ptr<Game::Rogue::IPlayerItems> MakeItemManager() override { return std::make_unique<ListedItems>(); }
};

// "Main" builds the run's objects and starts the run, as the game scene does;
// "Menu" only counts its loads.
class RunTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadAuthoredContent();
    engine::GameObject::Create("GameManager")->AddComponent<Quillmoor::GameManager>();
    engine::SceneManager::RegisterScene(Game::Rogue::RogueManager::GameScene, [this] {
      BuildScene();
      rogue->InitGameData();
    });
    engine::SceneManager::RegisterScene(Game::Rogue::RogueManager::MenuScene, [this] { ++menuLoads; });
  }
  void BuildScene() {
    engine::World::BeginBatch();
    rogue = engine::GameObject::Create("RogueManager")->AddComponent<Game::Rogue::RogueManager>();
    rogue->mapManager = engine::GameObject::Create("MapManager")->AddComponent<Game::Rogue::MapManager>();
    rogue->saveManager = engine::GameObject::Create("SaveManager")->AddComponent<Game::Rogue::SaveManager>();
    engine::World::EndBatch();
  }
  // A new run, or the one in SceneDataBridge.
  void StartRun() {
    Quillmoor::GameSceneManager::PrepareForSceneLoad();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(Game::Rogue::RogueManager::GameScene));
  }
  // The save read into the bridge and "Main" loaded again, as "continue" does.
  void ResumeFromSave() {
    Game::Rogue::SceneDataBridge::Reset();
    Game::Rogue::SceneDataBridge::saveData = Game::Rogue::SaveManager::Load();
    ASSERT_NE(Game::Rogue::SceneDataBridge::saveData, nullptr);
    StartRun();
  }
  std::string SaveText() const {
    std::string text;
    engine::ReadFile(Quillmoor::SaveUtils::GetFilePath(Game::Rogue::SaveManager::SaveName), text);
    return text;
  }

  Game::Rogue::RogueManager* rogue = nullptr;
  int menuLoads = 0;
  ListedItemsMaker itemsMaker;
  Quillmoor::ScopedService<Game::Rogue::IPlayerItemsMaker> itemsService{&itemsMaker};
};

}  // namespace runtests
