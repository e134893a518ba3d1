/*
 * Registers for resolved hits while the item is held, and passes a hit through a chain of early
 * returns before the buff is added to the enemy's skill manager.
 */
#include "items/logic/Item_PowerBank.h"

#include "cards/AttackData.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_PowerBank::OnAdd() { EventMgr::AddListener<Msg::OnCardHurtResolved>(Quillmoor::Bind<&Item_PowerBank::OnHurtResolved>(this), 0); }

// The binding is built afresh, so it must name the same method and object as the one in OnAdd to
// match it.
void Item_PowerBank::OnRemove() { EventMgr::RemoveListener<Msg::OnCardHurtResolved>(Quillmoor::Bind<&Item_PowerBank::OnHurtResolved>(this)); }

void Item_PowerBank::OnHurtResolved(Msg::OnCardHurtResolved* message) {
  if (!message || !message->targetCard || !message->targetDriver || !message->attackData) return;
  if (!Board::IsEnemy(message->targetCard) || message->targetDriver->IsDead()) return;
  if (message->attackData->attackType != Game::Cards::AttackType::Electronic || message->attackData->FinalDamage <= 0) return;
  // The roll stands last, so a hit that fails an earlier test is never rolled for.
  if (!message->targetCard->SkillManager() || !Board::Roll(Chance)) return;
  message->targetCard->SkillManager()->AddCardBuff("Electricity", 1);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
