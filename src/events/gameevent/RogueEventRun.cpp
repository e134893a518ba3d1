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

void NotAvailable(const std::string& what) {
  engine::Log::Warning("[RogueEventRun] " + what + " is not available yet: the player record keeps no " +
                       (what.find("item") != std::string::npos ? "items" : "money"));
}

}  // namespace

bool RogueEventRun::HasPlayer() const { return LivePlayer() != nullptr; }
int RogueEventRun::Money() const { return 0; }
void RogueEventRun::CostMoney(int amount) { NotAvailable("spending money (" + std::to_string(amount) + ")"); }
void RogueEventRun::SetMoney(int value) { NotAvailable("setting money (" + std::to_string(value) + ")"); }

void RogueEventRun::GainMoney(int amount) {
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
  return player ? player->data.EffectiveMaxHealth() : 1;
}

int RogueEventRun::BaseMaxHealth() const {
  auto* player = LivePlayer();
  return player ? player->data.maxHealth : 1;
}

void RogueEventRun::SetBaseMaxHealth(int base) {
  auto* player = LivePlayer();
  if (!player) return;
  player->data.maxHealth = std::max(1, base);
  player->data.SetHealth(player->data.Health());
}

Game::Scene::Battle::CardInventory* RogueEventRun::Inventory() {
  auto* player = LivePlayer();
  return player ? player->inventory.get() : nullptr;
}

const Game::Scene::Battle::CardInventory::Records* RogueEventRun::SavedDeck() const {
  auto* player = LivePlayer();
  return player && player->inventory ? &player->inventory->CardList : nullptr;
}

bool RogueEventRun::AddItem(Game::ITEM::ItemType item) {
  NotAvailable("giving the item " + Quillmoor::EnumToString(item));
  return false;
}

void RogueEventRun::RegisterService() {
  static RogueEventRun run;
  Quillmoor::Service<IEventRun>::Register(&run);
}

}  // namespace Game::GameEvent
