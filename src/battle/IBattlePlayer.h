// The run's player as the battle sees it: its health and its deck. The player
// belongs to the run, which sits above the battle, so the battle finds it
// through a finder registered at start-up; none outside a run.
#pragma once
#include <functional>

namespace Game::Scene::Battle {

class CardInventory;

class IBattlePlayer {
 public:
  virtual ~IBattlePlayer() = default;

  static IBattlePlayer* Find() { return Finder ? Finder() : nullptr; }
  static inline std::function<IBattlePlayer*()> Finder;

  virtual int Health() const = 0;
  // The record clamps the value and ends the run when it reaches 0.
  virtual void SetHealth(int value) = 0;
  virtual int MaxHealth() const = 0;
  // The run's deck; none before the player has one.
  virtual CardInventory* GetPlayerCardInventory() = 0;
};

}  // namespace Game::Scene::Battle
