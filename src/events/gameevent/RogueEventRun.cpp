/*
 * Forwards the events' reads and changes to the live run, looking it up again at each use, so no
 * player pointer is held between calls and a new run is picked up at once. Without a player the
 * reads return fixed fallbacks and the changes do nothing; HasPlayer tells that case from a real
 * 0.
 */
#include "events/gameevent/RogueEventRun.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "framework/Service.h"
#include "run/RogueManager.h"

namespace Game::GameEvent {

namespace {

Game::Rogue::Player* LivePlayer() {
  auto* manager = Game::Rogue::RogueManager::Instance();
  return manager ? manager->player.get() : nullptr;
}

}  // namespace

bool RogueEventRun::HasPlayer() const { return LivePlayer() != nullptr; }
int RogueEventRun::Money() const {
  auto* player = LivePlayer();
  return player ? player->data.Money() : 0;
}

void RogueEventRun::CostMoney(int amount) {
  if (auto* player = LivePlayer()) player->data.CostMoney(amount);
}

void RogueEventRun::SetMoney(int value) {
  if (auto* player = LivePlayer()) player->data.SetMoney(value);
}

void RogueEventRun::GainMoney(int amount) {
  // Goes through the manager rather than the player's record, so this needs a manager but does not
  // check for a player.
  if (auto* manager = Game::Rogue::RogueManager::Instance()) manager->AddMoney(amount);
}

int RogueEventRun::Health() const {
  auto* player = LivePlayer();
  return player ? player->data.Health() : 0;
}

void RogueEventRun::SetHealth(int value) {
  if (auto* player = LivePlayer()) player->data.SetHealth(value);
}

int RogueEventRun::MaxHealth() const {
  auto* player = LivePlayer();
  // The fallback is 1, not 0, so dividing by the maximum still works without a player.
  return player ? player->data.MaxHealth() : 1;
}

int RogueEventRun::BaseMaxHealth() const {
  auto* player = LivePlayer();
  return player ? player->data.BaseMaxHealth() : 1;
}

void RogueEventRun::SetBaseMaxHealth(int base) {
  auto* player = LivePlayer();
  if (!player) return;
  player->data.SetMaxHealth(base);
}

Game::Scene::Battle::CardInventory* RogueEventRun::Inventory() {
  auto* player = LivePlayer();
  return player ? player->inventory.get() : nullptr;
}

const Game::Scene::Battle::CardInventory::Records* RogueEventRun::SavedDeck() const {
  auto* player = LivePlayer();
  // Points into the inventory's own list, so it is valid only while that inventory lives.
  return player && player->inventory ? &player->inventory->CardList : nullptr;
}

bool RogueEventRun::AddItem(Game::ITEM::ItemType item) {
  auto* player = LivePlayer();
  // False covers both a missing player and an item already owned.
  if (!player || player->OwnsItem(item)) return false;
  player->AddItem(item);
  return true;
}

void RogueEventRun::RegisterService() {
  static RogueEventRun run;
  Quillmoor::Service<IEventRun>::Register(&run);
}

}  // namespace Game::GameEvent
