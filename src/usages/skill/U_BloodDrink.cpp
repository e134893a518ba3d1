/*
 * Grants one skill through the target's skill manager and ends without a wait.
 */
#include "usages/skill/U_BloodDrink.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

// Ownership is tested by class name while the grant uses the skill name, so both constants must
// point to the same skill or the test stops preventing a second grant.
bool U_BloodDrink::IsTargetType(Card* target) { return TargetSteps::IsFriend(target) && target->SkillManager() && !target->SkillManager()->IsContainsSkillClass(BloodDrinkClass); }

engine::Routine U_BloodDrink::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  target->GetCard()->SkillManager()->AddCardSkill(BloodDrinkSkillName, true);
  co_return;
}

}  // namespace Game::Cards::Usage
