// The run's player seen from the battle: health and deck of the run manager's
// player, registered as the battle's player finder at start-up.
#pragma once
#include "battle/IBattlePlayer.h"

namespace Game::Rogue {

class RogueBattlePlayer : public Game::Scene::Battle::IBattlePlayer {
 public:
  int Health() const override;
  void SetHealth(int value) override;
  int MaxHealth() const override;
  Game::Scene::Battle::CardInventory* GetPlayerCardInventory() override;

  // Fills the battle's finder: none while there is no run manager with a player.
  static void Register();
};

}  // namespace Game::Rogue
