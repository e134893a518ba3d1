/*
 * Grants one skill through the target's skill manager and ends at once, with no effect or wait.
 */
#include "usages/skill/U_BloodFactor.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_BloodFactor::IsTargetType(Card* target) { return TargetSteps::IsFriendCreature(target); }

engine::Routine U_BloodFactor::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  // The false flag keeps the skill out of merges; U_BloodDrink passes true for a skill that is
  // carried over.
  target->GetCard()->SkillManager()->AddCardSkill("BurnBlood", false);
  co_return;
}

}  // namespace Game::Cards::Usage
