// The run's player object: its saved record, the run's deck and the run's merge
// formulas. The deck is made once per player, from the records it is first
// given; the formula registry is made with the player, so locks last one run.
#pragma once
#include <memory>
#include <vector>

#include "battle/CardInventory.h"
#include "run/PlayerData.h"
#include "usages/merge/FormulaManager.h"

namespace Game::Rogue {

class Player {
 public:
  PlayerData data;
  std::unique_ptr<Game::Scene::Battle::CardInventory> inventory;

  Player() : formulaManager_(std::make_unique<Game::Cards::Usage::FormulaManager>()) {}

  Game::Cards::Usage::FormulaManager* FormulaManager() const { return formulaManager_.get(); }

  // Ignored when the player already has a deck.
  void InitInventory(std::vector<std::shared_ptr<Game::Cards::CardData>> cards) {
    if (inventory) return;
    inventory = std::make_unique<Game::Scene::Battle::CardInventory>();
    inventory->Init(std::move(cards));
  }

 private:
  std::unique_ptr<Game::Cards::Usage::FormulaManager> formulaManager_;
};

}  // namespace Game::Rogue
