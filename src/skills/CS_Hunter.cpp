/*
 * Registers an empty handler on the card's attack kills and takes it off again by its stored id;
 * when no attack skill is found, neither step happens.
 */
#include "skills/CS_Hunter.h"

#include "cards/Card.h"
#include "cards/CardSkillManager.h"
#include "skills/CS_Attack.h"

namespace Game::Cards::Skill {

void CS_Hunter::OnAdd() {
  if (card && card->SkillManager() && card->SkillManager()->TryGetSkill(attack_))
    handler_ = attack_->OnKillAction.Add([](CardDriver*) {});
}

void CS_Hunter::OnRemove() {
  if (attack_) attack_->OnKillAction.Remove(handler_);
  attack_.reset();
}

}  // namespace Game::Cards::Skill
