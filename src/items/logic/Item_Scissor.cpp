/*
 * Hears about resolved hits while the item is held and answers those of the Skill type on a
 * surviving friendly creature with one layer of the Power buff.
 */
#include "items/logic/Item_Scissor.h"

#include "cards/AttackData.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardSkillManager.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_Scissor::OnAdd() { EventMgr::AddListener<Msg::OnCardHurtResolved>(Quillmoor::Bind<&Item_Scissor::OnHurtResolved>(this), 0); }

void Item_Scissor::OnRemove() { EventMgr::RemoveListener<Msg::OnCardHurtResolved>(Quillmoor::Bind<&Item_Scissor::OnHurtResolved>(this)); }

void Item_Scissor::OnHurtResolved(Msg::OnCardHurtResolved* message) {
  if (!message || !message->targetCard || !message->targetDriver || !message->attackData) return;
  Game::Cards::Card* card = message->targetCard;
  // The friendly test has to stay first, as cardData is read after it with no null test of its
  // own. Health is read once the hit is resolved, so a card brought to 0 gets nothing.
  if (!Board::IsFriendlyCreature(card) || message->attackData->FinalDamage <= 0 || card->cardData->Health() <= 0) return;
  if (message->attackData->attackType != Game::Cards::AttackType::Skill || !card->SkillManager()) return;
  card->SkillManager()->AddCardBuff("Power", 1);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
