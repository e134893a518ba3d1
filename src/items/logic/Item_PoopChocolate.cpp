#include "items/logic/Item_PoopChocolate.h"

#include "cards/state/GameGloabalState.h"
#include "items/ItemManager.h"
#include "run/Player.h"
#include "run/RogueManager.h"

namespace Game::ITEM::Logic {

namespace {

// The player's health set again, so that it is clamped to the new maximum and shown.
void RefreshPlayerHealth() {
  if (ItemManager::IsReleasing()) return;
  auto* rogue = Game::Rogue::RogueManager::Instance();
  if (!rogue || !rogue->player) return;
  auto& data = rogue->player->data;
  data.SetHealth(data.Health());
}

}  // namespace

void Item_PoopChocolate::OnAdd() {
  GameGloabalState::PlayerMaxHealthMultiplier = Multiplier;
  RefreshPlayerHealth();
}

void Item_PoopChocolate::OnRemove() {
  if (GameGloabalState::PlayerMaxHealthMultiplier != Multiplier) return;
  GameGloabalState::PlayerMaxHealthMultiplier = 1;
  RefreshPlayerHealth();
}

}  // namespace Game::ITEM::Logic
