// The run's player object: its saved record, the run's deck and the run's merge
// formulas. The deck is made once per player, from the records it is first
// given; the formula registry is made with the player, so locks last one run.
// For as long as it exists it is the battle's player and its formulas are the
// cards' formula book.
#pragma once
#include <memory>
#include <vector>

#include "battle/CardInventory.h"
#include "battle/IBattlePlayer.h"
#include "framework/Service.h"
#include "run/PlayerData.h"
#include "usages/merge/FormulaManager.h"

namespace Game::Rogue {

class Player : public Game::Scene::Battle::IBattlePlayer {
 public:
  PlayerData data;
  std::unique_ptr<Game::Scene::Battle::CardInventory> inventory;

  Player() = default;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  Game::Cards::Usage::FormulaManager* FormulaManager() const { return formulaManager_.get(); }

  // Ignored when the player already has a deck.
  void InitInventory(std::vector<std::shared_ptr<Game::Cards::CardData>> cards) {
    if (inventory) return;
    inventory = std::make_unique<Game::Scene::Battle::CardInventory>();
    inventory->Init(std::move(cards));
  }

  int Health() const override { return data.Health(); }
  void SetHealth(int value) override { data.SetHealth(value); }
  int MaxHealth() const override { return data.EffectiveMaxHealth(); }
  Game::Scene::Battle::CardInventory* GetPlayerCardInventory() override { return inventory.get(); }

 private:
  std::unique_ptr<Game::Cards::Usage::FormulaManager> formulaManager_ =
      std::make_unique<Game::Cards::Usage::FormulaManager>();
  Quillmoor::ScopedService<Game::Scene::Battle::IBattlePlayer> asBattlePlayer_{this};
  Quillmoor::ScopedService<Game::Cards::IMergeFormulaBook> asFormulaBook_{formulaManager_.get()};
};

}  // namespace Game::Rogue
