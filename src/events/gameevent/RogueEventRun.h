// The run as the random events see it, over the live run manager and its
// player. Registered once at start-up as the events' run. The player record
// does not keep money or items yet: reading money gives 0, and spending or
// setting it and giving items are logged as not available yet.
#pragma once
#include "events/gameevent/IEventRun.h"

namespace Game::GameEvent {

class RogueEventRun : public IEventRun {
 public:
  bool HasPlayer() const override;
  int Money() const override;
  void CostMoney(int amount) override;
  void SetMoney(int value) override;
  void GainMoney(int amount) override;
  int Health() const override;
  void SetHealth(int value) override;
  int MaxHealth() const override;
  int BaseMaxHealth() const override;
  void SetBaseMaxHealth(int base) override;
  Game::Scene::Battle::CardInventory* Inventory() override;
  const Game::Scene::Battle::CardInventory::Records* SavedDeck() const override;
  bool AddItem(Game::ITEM::ItemType item) override;

  // Registers the one program-wide instance as the events' run.
  static void RegisterService();
};

}  // namespace Game::GameEvent
