/*
 * Raises the attack multiplier in the target's card data and ends without a wait.
 */
#include "usages/skill/U_Capacity.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_Capacity::IsTargetType(Card* target) { return TargetSteps::IsFriend(target); }

engine::Routine U_Capacity::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  TargetSteps::Flash(target, TargetSteps::White);
  // The field is raised in place, so repeated plays add up: a multiplier of 1 becomes 2, then 3.
  data.ActualAttackMultiplier += 1;
  co_return;
}

}  // namespace Game::Cards::Usage
