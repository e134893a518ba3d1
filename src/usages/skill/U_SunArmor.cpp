/*
 * Adds the played card's stored "value" to the armour of the chosen friendly card.
 */
#include "usages/skill/U_SunArmor.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_SunArmor::IsTargetType(Card* target) { return TargetSteps::IsFriend(target); }

engine::Routine U_SunArmor::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  // A value of 0 or less leaves the armour alone; the shake and the wait still follow.
  if (const int armour = GetVal<int>("value"); armour > 0) target->AddDefence(armour);
  TargetSteps::Shake(target);
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
