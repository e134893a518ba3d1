/*
 * Spreads a landed strike: a listener on the attack from AttachTo hurts the cards that
 * OthersInColumn returns for the struck target.
 */
#include "skills/CS_BigShroom.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "engine/Transform.h"

namespace Game::Cards::Skill {

void CS_BigShroom::OnAdd() {
  if (!card) return;
  if (auto attack = AttachTo()) attack->OnAttackTarget.AddListener(Quillmoor::Bind<&CS_BigShroom::OnHit>(this));
}

void CS_BigShroom::OnRemove() {
  if (auto attack = Detach()) attack->OnAttackTarget.RemoveListener(Quillmoor::Bind<&CS_BigShroom::OnHit>(this));
}

void CS_BigShroom::OnHit(CardDriver* target) {
  if (!target || !card) return;
  // Read at each hit, not in OnAdd, so a change in the card's attack counts from the next strike.
  const int damage = card->cardData->AttackDamage();
  for (CardDriver* other : OthersInColumn(target)) other->Hurt(damage);
}

}  // namespace Game::Cards::Skill
