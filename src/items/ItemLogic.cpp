/*
 * Passes an item's feedback and its wish to be removed outward; both do nothing while no item is
 * set.
 */
#include "items/ItemLogic.h"

#include "items/PassiveItem.h"
#include "run/Player.h"
#include "run/RogueManager.h"

namespace Game::ITEM {

void ItemLogic::TriggerEffectFeedback() {
  if (item) item->TriggerEffectFeedback();
}

void ItemLogic::RemoveSelf() {
  auto* rogue = Game::Rogue::RogueManager::Instance();
  if (!item || !rogue || !rogue->player) return;
  rogue->player->RemoveItem(item->type);
}

}  // namespace Game::ITEM
