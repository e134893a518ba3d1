// The run as the random events read and change it: the player's money, health,
// maximum health, deck and items. The events reach the run only through this
// interface; RogueEventRun is the game's implementation over the run manager.
#pragma once
#include "battle/CardInventory.h"
#include "cards/ItemType.h"

namespace Game::GameEvent {

class IEventRun {
 public:
  virtual ~IEventRun() = default;
  // False when there is no run manager, player or player record.
  virtual bool HasPlayer() const = 0;

  virtual int Money() const = 0;
  // Money less the amount, then the player's listeners are told.
  virtual void CostMoney(int amount) = 0;
  // Stores the value as it is, then tells the listeners.
  virtual void SetMoney(int value) = 0;
  // Money earned in the run (the money-gained event, then the money).
  virtual void GainMoney(int amount) = 0;

  virtual int Health() const = 0;
  // Clamped to 0 .. the maximum; 0 ends the run.
  virtual void SetHealth(int value) = 0;
  // As the player sees it: the stored base times the run-wide multiplier.
  virtual int MaxHealth() const = 0;
  virtual int BaseMaxHealth() const = 0;
  // Stores the base (at least 1) and clamps the health to the new maximum.
  virtual void SetBaseMaxHealth(int base) = 0;

  // The run's deck, or none when the player has no inventory object yet.
  virtual Game::Scene::Battle::CardInventory* Inventory() = 0;
  // The deck's records as saved with the player (the inventory works on this
  // list when it exists).
  virtual const Game::Scene::Battle::CardInventory::Records* SavedDeck() const = 0;

  // Gives the item unless the player owns it; false when it was not given.
  virtual bool AddItem(Game::ITEM::ItemType item) = 0;
};

}  // namespace Game::GameEvent
