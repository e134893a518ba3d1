/*
 * Answers a resolved normal hit on a friendly card with a possible counterattack. The handler
 * checks the hit, takes the damage value and rolls; the blow itself is played by a coroutine on
 * the struck card's driver, so it can outlast the event call.
 */
#include "items/logic/Item_SmallRoundShield.h"

#include <algorithm>

#include "cards/AttackData.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "engine/Object.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"
#include "skills/CS_Attack.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;
using Game::Cards::CardDriver;

namespace {

// The parameters are taken by value and so live in the coroutine's own frame; the message that
// started it is not needed any more.
engine::Routine StrikeBack(engine::Ref<CardDriver> self, engine::Ref<CardDriver> attacker, int damage) {
  // Both sides are tested again here, since either may have died or gone between the handler and
  // the start of the routine.
  if (!self || self->IsDead() || !attacker || attacker->IsDead()) co_return;
  co_await Game::Cards::Skill::CS_Attack::PlayAttackAnimationAndHit(self.Get(), attacker.Get(), damage,
                                                                   Game::Cards::AttackType::Normal, nullptr, 1.0f, nullptr);
}

}  // namespace

void Item_SmallRoundShield::OnAdd() {
  EventMgr::AddListener<Msg::OnCardHurtResolved>(Quillmoor::Bind<&Item_SmallRoundShield::OnHurtResolved>(this), 0);
}

void Item_SmallRoundShield::OnRemove() {
  EventMgr::RemoveListener<Msg::OnCardHurtResolved>(Quillmoor::Bind<&Item_SmallRoundShield::OnHurtResolved>(this));
}

void Item_SmallRoundShield::OnHurtResolved(Msg::OnCardHurtResolved* message) {
  if (!message || !message->targetCard || !message->targetDriver || !message->attackData) return;
  Game::Cards::Card* card = message->targetCard;
  if (!card->cardData || card->cardData->IsEnemy) return;
  CardDriver* attacker = Board::Attacker(message->attackData);
  if (!attacker || !attacker->GetCard()) return;
  // The damage is fixed at this moment and handed on as a number, so a later change of the card's
  // attack does not alter this blow.
  const int damage = card->cardData->AttackDamage();
  if (damage <= 0 || message->attackData->attackType != Game::Cards::AttackType::Normal ||
      message->attackData->FinalDamage <= 0)
    return;
  if (attacker->IsDead()) return;
  // Feedback and the coroutine both depend on this roll, which is made once the attacker is known
  // to be alive.
  if (!Board::Roll(Chance)) return;
  TriggerEffectFeedback();
  message->targetDriver->StartDriverCoroutine(
      StrikeBack(engine::Ref<CardDriver>(message->targetDriver), engine::Ref<CardDriver>(attacker), std::max(0, damage)));
}

}  // namespace Game::ITEM::Logic
