// Shared set-up of the item tests: the content set in fixtures/items_basic (a
// probe item whose logic counts its hooks, items without script or with an
// unknown logic class, and the flag items under their own logic classes), the
// real item classes, a recording item bar and a stand-in for where the run's
// card records are.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/ICardRecordSources.h"
#include "cards/config/ConfigLoader.h"
#include "cards/state/GameGloabalState.h"
#include "engine/ClassRegistry.h"
#include "engine/Paths.h"
#include "framework/Service.h"
#include "items/IItemBar.h"
#include "items/ItemClassRegistration.h"
#include "items/ItemLogic.h"
#include "items/ItemManager.h"
#include "items/ItemSO.h"
#include "items/PassiveItem.h"
#include "run/RogueManager.h"
#include "support/EngineFixture.h"

namespace itemtests {

using Game::ITEM::ItemType;

// Counts its hooks; a new gain pays 300 money to the run, as a one-time effect.
class ProbeLogic : public Game::ITEM::ItemLogic {
 public:
  static inline int adds = 0, removes = 0, acquires = 0;
  static inline bool addedWhileRestoring = false;
  void OnAcquire() override {
    ++acquires;
    if (auto* rogue = Game::Rogue::RogueManager::Instance()) rogue->AddMoney(300);
  }
  void OnAdd() override {
    ++adds;
    addedWhileRestoring = Game::ITEM::GameGloabalState::IsRestoringItemState;
  }
  void OnRemove() override { ++removes; }
};

class RecordingBar : public Game::ITEM::IItemBar {
 public:
  void AddItem(Game::ITEM::PassiveItem& item) override { shown.push_back(item.type); }
  void RemoveItem(Game::ITEM::PassiveItem& item) override { std::erase(shown, item.type); }
  std::vector<ItemType> shown;
};

class ListedRecords : public Game::Cards::ICardRecordSources {
 public:
  std::vector<std::shared_ptr<Game::Cards::CardData>> AllCardRecords() const override { return records; }
  std::vector<std::shared_ptr<Game::Cards::CardData>> records;
};

inline void LoadItemContent(const std::string& set = "items_basic") {
  const auto previous = engine::Paths::AssetRoot();
  engine::Paths::SetAssetRoot(std::string(THORNVALE_TEST_FIXTURES) + "/" + set);
  Game::ITEM::ItemSO::RegisterLoader();
  Game::ITEM::RegisterItemClasses();
  engine::ClassRegistry::Register<ProbeLogic, Game::ITEM::ItemLogic>("Game.ITEM.Logic.Item_Probe");
  Game::Cards::ConfigLoader::LoadItemConfig();
  engine::Paths::SetAssetRoot(previous);
  ProbeLogic::adds = ProbeLogic::removes = ProbeLogic::acquires = 0;
  ProbeLogic::addedWhileRestoring = false;
}

// A friendly creature record with its health at its maximum.
inline std::shared_ptr<Game::Cards::CardData> Creature(int maxHealth, bool isEnemy = false) {
  auto data = std::make_shared<Game::Cards::CardData>();
  data->IsEnemy = isEnemy;
  data->MaxHealth = maxHealth;
  data->SetHealth(maxHealth);
  return data;
}

class ItemsTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadItemContent();
  }
  void TearDown() override {
    Game::Cards::ConfigLoader::Clear();
    Game::Cards::ConfigLoader::SetItemConfigReader(nullptr);
    EngineTest::TearDown();
  }

  RecordingBar bar;
  Quillmoor::ScopedService<Game::ITEM::IItemBar> barService{&bar};
  ListedRecords records;
  Quillmoor::ScopedService<Game::Cards::ICardRecordSources> recordService{&records};
};

}  // namespace itemtests
