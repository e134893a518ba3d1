/*
 * Answers the ally deaths reported by AllyDeathReaction with a Power buff on its own card, then a
 * shake and a red flash.
 */
#include "skills/CS_Revenage.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

void CS_Revenage::OnAllyKilled(KilledMessage* message) {
  card->SkillManager()->AddCardBuff("Power", GetVal<int>("value"));
  Effects::Shake(driver);
  Effects::Flash(driver, engine::Color(1, 0, 0, 1));
}

}  // namespace Game::Cards::Skill
