// The run's player object: it binds the saved player record to the live services
// that act on it, the run's deck (which keeps the record's deck list current),
// the owned items and the run's merge formulas (whose unlocks are written back
// into the record). For as long as it exists it is the battle's player and its
// formulas are the cards' formula book.
#pragma once
#include <memory>
#include <vector>

#include "battle/CardInventory.h"
#include "battle/IBattlePlayer.h"
#include "cards/ItemType.h"
#include "framework/Multicast.h"
#include "framework/Service.h"
#include "run/IPlayerItems.h"
#include "run/PlayerData.h"
#include "usages/merge/FormulaManager.h"

namespace Game::Rogue {

class Player : public Game::Scene::Battle::IBattlePlayer {
 public:
  PlayerData data;
  std::unique_ptr<Game::Scene::Battle::CardInventory> inventory;

  Player() = default;
  ~Player() override;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Takes the run's record: the deck, the items and the unlocked formulas are
  // rebuilt from it. Called once per player.
  void Init(PlayerData record);

  Game::Cards::Usage::FormulaManager* FormulaManager() const { return formulaManager_.get(); }

  // Ignored when the player already has a deck. The record's deck list follows
  // every change of the deck.
  void InitInventory(std::vector<std::shared_ptr<Game::Cards::CardData>> cards);
  // The deck; none (after the error "INVENTORY IS NULL") before it is made.
  Game::Scene::Battle::CardInventory* Inventory() const;
  const std::vector<std::shared_ptr<Game::Cards::CardData>>* GetCards() const;

  // The owned items; none when no item subsystem made a list.
  IPlayerItems* ItemManager() const { return itemManager_.get(); }
  // Nothing without an item list or for an owned type. With syncToData (a new
  // gain) the type is recorded in the record's item list and the item's
  // one-time effect runs; an item that could not be made is not recorded.
  void AddItem(Game::ITEM::ItemType type, bool syncToData = true);
  // The type leaves the record's item list only when an owned item was removed.
  void RemoveItem(Game::ITEM::ItemType type);
  bool OwnsItem(Game::ITEM::ItemType type) const;
  // Every owned item's remove hook; the record keeps its list.
  void Release();

  // The record's unlocked formulas = the formula manager's unlocked list.
  void SyncUnlockedFormulasToData();
  void InitUnlockedFormulas(const std::vector<Game::Cards::Usage::FormulaUnlockSaveData>& formulas);

  int Health() const override { return data.Health(); }
  void SetHealth(int value) override { data.SetHealth(value); }
  int MaxHealth() const override { return data.MaxHealth(); }
  Game::Scene::Battle::CardInventory* GetPlayerCardInventory() override { return inventory.get(); }

 private:
  std::unique_ptr<IPlayerItems> itemManager_;
  std::unique_ptr<Game::Cards::Usage::FormulaManager> formulaManager_ =
      std::make_unique<Game::Cards::Usage::FormulaManager>();
  Quillmoor::Multicast::Id formulaListener_ = 0;
  Quillmoor::ScopedService<Game::Scene::Battle::IBattlePlayer> asBattlePlayer_{this};
  Quillmoor::ScopedService<Game::Cards::IMergeFormulaBook> asFormulaBook_{formulaManager_.get()};
};

}  // namespace Game::Rogue
