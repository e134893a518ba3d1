/*
 * Steps into the incoming-damage event and rewrites the amount in the message, so whoever reads it
 * later works with the doubled value.
 */
#include "items/logic/Item_Impurity.h"

#include "cards/AttackData.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/buffs/Buff_Freeze.h"
#include "cards/buffs/Buff_Ice.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;
namespace Buff = Game::Cards::Buff;

void Item_Impurity::OnAdd() { EventMgr::AddListener<Msg::OnCardIncomingDamageModify>(Quillmoor::Bind<&Item_Impurity::OnIncoming>(this), 0); }

void Item_Impurity::OnRemove() {
  EventMgr::RemoveListener<Msg::OnCardIncomingDamageModify>(Quillmoor::Bind<&Item_Impurity::OnIncoming>(this));
}

void Item_Impurity::OnIncoming(Msg::OnCardIncomingDamageModify* message) {
  if (!message || !message->targetCard || !message->targetCard->cardData || !message->targetDriver || !message->attackData) return;
  if (!Board::IsEnemy(message->targetCard) || message->targetDriver->IsDead()) return;
  if (message->attackData->attackType != Game::Cards::AttackType::Electronic || message->incomingDamage <= 0) return;
  auto* skills = message->targetCard->SkillManager();
  // Either state is enough, and having both still doubles only once.
  if (!skills || !(skills->IsContainsSkill<Buff::Buff_Ice>() || skills->IsContainsSkill<Buff::Buff_Freeze>())) return;
  // A hit of 3 against 2 armour becomes 6 and leaves 4; doubling after armour would leave only 2.
  // Zero or negative damage was turned away above.
  message->incomingDamage *= 2;
}

}  // namespace Game::ITEM::Logic
