// The run's player as the battle sees it: its health and its deck. The player
// belongs to the run, which sits above the battle, so the player registers
// itself as this service for as long as it exists; none outside a run.
#pragma once
namespace Game::Scene::Battle {

class CardInventory;

class IBattlePlayer {
 public:
  virtual ~IBattlePlayer() = default;

  virtual int Health() const = 0;
  // The record clamps the value and ends the run when it reaches 0.
  virtual void SetHealth(int value) = 0;
  virtual int MaxHealth() const = 0;
  // The run's deck; none before the player has one.
  virtual CardInventory* GetPlayerCardInventory() = 0;
};

}  // namespace Game::Scene::Battle
