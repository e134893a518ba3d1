/*
 * Ties the "Ice" buff to the card's basic attack: OnAdd binds OnHit to it, and OnRemove unbinds
 * through attached_.
 */
#include "skills/CS_SnowPeaShooter.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "skills/CS_Attack.h"

namespace Game::Cards::Skill {

void CS_SnowPeaShooter::OnAdd() {
  std::shared_ptr<CS_Attack> attack;
  if (!card || !card->SkillManager() || !card->SkillManager()->TryGetSkill(attack)) return;
  attack->OnAttackTarget.AddListener(Quillmoor::Bind<&CS_SnowPeaShooter::OnHit>(this));
  attached_ = attack;
}

void CS_SnowPeaShooter::OnRemove() {
  // The shared pointer has kept the attack alive since OnAdd, so unbinding works even if the card
  // has dropped it.
  if (attached_) attached_->OnAttackTarget.RemoveListener(Quillmoor::Bind<&CS_SnowPeaShooter::OnHit>(this));
  attached_.reset();
}

void CS_SnowPeaShooter::OnHit(CardDriver* target) {
  if (target && target->GetCard() && target->GetCard()->SkillManager())
    target->GetCard()->SkillManager()->AddCardBuff("Ice", 1);
}

}  // namespace Game::Cards::Skill
