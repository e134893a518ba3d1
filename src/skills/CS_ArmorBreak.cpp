/*
 * Doubles this card's damage against armour by planting a single-use listener on the victim.
 * CS_Attack raises OnAttackTarget at contact and calls Hurt afterwards; OnHit runs between the
 * two, so the listener is in place when the hurt event passes the AttackData along.
 */
#include "skills/CS_ArmorBreak.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "skills/CS_Attack.h"

namespace Game::Cards::Skill {

void CS_ArmorBreak::OnAdd() {
  std::shared_ptr<CS_Attack> attack;
  if (!card || !card->SkillManager() || !card->SkillManager()->TryGetSkill(attack)) return;
  attack->OnAttackTarget.AddListener(Quillmoor::Bind<&CS_ArmorBreak::OnHit>(this));
  attached_ = attack;
}

void CS_ArmorBreak::OnRemove() {
  if (attached_) attached_->OnAttackTarget.RemoveListener(Quillmoor::Bind<&CS_ArmorBreak::OnHit>(this));
  attached_.reset();
}

void CS_ArmorBreak::OnHit(CardDriver* target) {
  if (!target || !target->GetCard() || target->GetCard()->cardData->Defence() <= 0) return;
  std::shared_ptr<Card> victim = target->CardPtr();
  Card* owner = card;
  // A one-time listener with a key of its own, so that it can take itself off at its first call.
  auto token = std::make_shared<char>();
  static const char tag = 0;
  // The token's address makes the key unique to this strike, and the lambda's copy keeps that
  // address from being reused while the listener exists.
  const Quillmoor::ListenerKey key{token.get(), &tag};
  // The listener is stored in the victim's own event, so a strong pointer here would form a cycle
  // and keep the card alive.
  std::weak_ptr<Card> weakVictim = victim;
  Card::HurtEvent::Listener once(key, [owner, weakVictim, key, token](std::shared_ptr<AttackData> data,
                                                                      CardDriver* hurt) -> engine::Routine {
    auto victimCard = weakVictim.lock();
    // Armour and attacker are checked again at the moment of the hurt; a strike of 6 becomes 12
    // only if both still match.
    if (data && victimCard && hurt && hurt->GetCard() == victimCard.get() && victimCard->cardData->Defence() > 0) {
      auto* attacker = data->attacker.AsCardDriver();
      if (attacker && attacker->GetCard() == owner) data->Damage *= 2;
    }
    if (victimCard)
      victimCard->OnHurt().RemoveListener(
          Card::HurtEvent::Listener(key, [](std::shared_ptr<AttackData>, CardDriver*) { return engine::Routine{}; }));
    return {};
  });
  victim->OnHurt().AddListener(once, HurtListenerPriority);
}

}  // namespace Game::Cards::Skill
