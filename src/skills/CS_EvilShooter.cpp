/*
 * Adds "value" layers of "Power" after a hurt whose final damage is above 0; a hit fully absorbed
 * adds none.
 */
#include "skills/CS_EvilShooter.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"

#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_EvilShooter::OnAfterHurt(std::shared_ptr<AttackData> data, CardDriver*) {
  if (!data || data->FinalDamage <= 0 || !card) return {};
  card->SkillManager()->AddCardBuff("Power", GetVal<int>("value"));
  return {};
}

}  // namespace Game::Cards::Skill
