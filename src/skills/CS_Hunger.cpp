/*
 * Hooks the kills of its card's attack while the skill is on the card and turns a qualifying
 * victim's attack into a buff.
 */
#include "skills/CS_Hunger.h"

#include "cards/Card.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "skills/CS_Attack.h"

namespace Game::Cards::Skill {

void CS_Hunger::OnAdd() {
  attack_ = CS_Attack::GetAttackSkill(card);
  // The lambda keeps a bare this, so OnRemove must take the handler off before the skill goes.
  if (attack_) handler_ = attack_->OnKillAction.Add([this](CardDriver* victim) { OnKill(victim); });
}

void CS_Hunger::OnRemove() {
  if (attack_) attack_->OnKillAction.Remove(handler_);
  attack_.reset();
}

void CS_Hunger::OnKill(CardDriver* victim) {
  if (!card || !victim || !victim->GetCard()) return;
  const CardData& eaten = *victim->GetCard()->cardData;
  // A victim with attack 3 gives 3; one with 0 or less gives nothing.
  if (eaten.IsEnemy || eaten.CardClass != CardClass::Creature || eaten.AttackDamage() <= 0) return;
  card->SkillManager()->AddCardBuff("Power", eaten.AttackDamage());
  card->SkillManager()->NotifySkillDataChanged();
}

}  // namespace Game::Cards::Skill
