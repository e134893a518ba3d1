// The run's player object: its saved record and the run's deck. The deck is
// made once per player, from the records it is first given.
#pragma once
#include <memory>
#include <vector>

#include "battle/CardInventory.h"
#include "run/PlayerData.h"

namespace Game::Rogue {

class Player {
 public:
  PlayerData data;
  std::unique_ptr<Game::Scene::Battle::CardInventory> inventory;

  // Ignored when the player already has a deck.
  void InitInventory(std::vector<std::shared_ptr<Game::Cards::CardData>> cards) {
    if (inventory) return;
    inventory = std::make_unique<Game::Scene::Battle::CardInventory>();
    inventory->Init(std::move(cards));
  }
};

}  // namespace Game::Rogue
