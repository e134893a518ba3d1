/*
 * Listens to heals and answers one of more than zero on a friendly plant with armour. The amount
 * is fixed: healing 1 or 10 gives the same 2, and a heal of 0 gives nothing.
 */
#include "items/logic/Item_Kettle.h"

#include "cards/CardDriver.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_Kettle::OnAdd() { EventMgr::AddListener<Msg::OnCardHealed>(Quillmoor::Bind<&Item_Kettle::OnHealed>(this), 0); }

void Item_Kettle::OnRemove() { EventMgr::RemoveListener<Msg::OnCardHealed>(Quillmoor::Bind<&Item_Kettle::OnHealed>(this)); }

void Item_Kettle::OnHealed(Msg::OnCardHealed* message) {
  if (!message || !message->targetCard || !message->targetDriver || message->healValue <= 0) return;
  if (!Board::IsFriendlyCreature(message->targetCard)) return;
  message->targetDriver->AddDefence(Armour);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
