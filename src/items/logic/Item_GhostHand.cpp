/*
 * Answers the display event by adding one BufferTemp layer to the card shown. Neither side nor
 * kind of card is tested, so whatever card the message names gets the layer, provided it has a
 * skill manager.
 */
#include "items/logic/Item_GhostHand.h"

#include "cards/Card.h"
#include "cards/CardSkillManager.h"
#include "framework/event/EventMgr.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_GhostHand::OnAdd() { EventMgr::AddListener<Msg::OnCardDisplay>(Quillmoor::Bind<&Item_GhostHand::OnCardDisplay>(this), 0); }

void Item_GhostHand::OnRemove() { EventMgr::RemoveListener<Msg::OnCardDisplay>(Quillmoor::Bind<&Item_GhostHand::OnCardDisplay>(this)); }

void Item_GhostHand::OnCardDisplay(Msg::OnCardDisplay* message) {
  if (!message || !message->targetCard || !message->targetCard->SkillManager()) return;
  message->targetCard->SkillManager()->AddCardBuff("BufferTemp", 1);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
