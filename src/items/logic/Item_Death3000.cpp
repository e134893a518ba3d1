/*
 * Puts three debuffs on an enemy that survives a strong enough hit from a friendly skill card. It
 * acts on the resolved hurt, when the final damage is known.
 */
#include "items/logic/Item_Death3000.h"

#include "cards/AttackData.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_Death3000::OnAdd() { EventMgr::AddListener<Msg::OnCardHurtResolved>(Quillmoor::Bind<&Item_Death3000::OnHurtResolved>(this), 0); }

void Item_Death3000::OnRemove() { EventMgr::RemoveListener<Msg::OnCardHurtResolved>(Quillmoor::Bind<&Item_Death3000::OnHurtResolved>(this)); }

void Item_Death3000::OnHurtResolved(Msg::OnCardHurtResolved* message) {
  if (!message || !message->targetCard || !message->targetDriver || !message->attackData) return;
  const AttackData& attack = *message->attackData;
  // Compares the final damage, and a hit of exactly MinDamage qualifies.
  if (attack.attackType != Game::Cards::AttackType::Skill || attack.FinalDamage < MinDamage) return;
  Game::Cards::CardDriver* attacker = Board::Attacker(&attack);
  // The attacker's object may be gone by now; then no buffs are given.
  if (!attacker || !Board::IsFriendlySkill(attacker->GetCard())) return;
  Game::Cards::Card* card = message->targetCard;
  // Both the driver and the remaining health must show a survivor. IsEnemy comes before Health()
  // because it also proves that cardData is not null.
  if (message->targetDriver->IsDead() || !Board::IsEnemy(card) || card->cardData->Health() <= 0 || !card->SkillManager()) return;
  card->SkillManager()->AddCardBuff("Venom", 1);
  card->SkillManager()->AddCardBuff("Electricity", 1);
  card->SkillManager()->AddCardBuff("Ice", 1);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
