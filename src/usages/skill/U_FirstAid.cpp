/*
 * Heals by a share of the maximum health, not of the health lost.
 */
#include "usages/skill/U_FirstAid.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_FirstAid::IsTargetType(Card* target) { return TargetSteps::IsFriend(target); }

engine::Routine U_FirstAid::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  // A maximum of 10 heals 3. At 2 or less the third would round to 0, so the heal is skipped while
  // the shake and wait remain.
  if (data.MaxHealth > 2) target->Heal(data.MaxHealth / 3);
  TargetSteps::Shake(target);
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
