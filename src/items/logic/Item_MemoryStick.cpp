/*
 * Pays from the acquire hook alone, so removing the item takes no money back.
 */
#include "items/logic/Item_MemoryStick.h"

#include "run/RogueManager.h"

namespace Game::ITEM::Logic {

void Item_MemoryStick::OnAcquire() {
  auto* rogue = Game::Rogue::RogueManager::Instance();
  if (!rogue) return;
  rogue->AddMoney(Money);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
