/*
 * Turns resolved damage on a friendly creature into one buff layer, with no look at the attack
 * type or at who dealt it.
 */
#include "items/logic/Item_ShatteredGlass.h"

#include "cards/AttackData.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardSkillManager.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_ShatteredGlass::OnAdd() {
  EventMgr::AddListener<Msg::OnCardHurtResolved>(Quillmoor::Bind<&Item_ShatteredGlass::OnHurtResolved>(this), 0);
}

void Item_ShatteredGlass::OnRemove() {
  EventMgr::RemoveListener<Msg::OnCardHurtResolved>(Quillmoor::Bind<&Item_ShatteredGlass::OnHurtResolved>(this));
}

void Item_ShatteredGlass::OnHurtResolved(Msg::OnCardHurtResolved* message) {
  if (!message || !message->targetCard || !message->targetDriver || !message->attackData) return;
  Game::Cards::Card* card = message->targetCard;
  // A hit with no final damage left gives nothing, and neither does one that leaves the card at 0
  // health. The friendly test comes before cardData is read.
  if (!Board::IsFriendlyCreature(card) || message->attackData->FinalDamage <= 0 || card->cardData->Health() <= 0) return;
  if (!card->SkillManager()) return;
  // The layer is fixed at 1 for each hit, so a hit for 1 and a hit for 20 give the same.
  card->SkillManager()->AddCardBuff("Thron", 1);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
