/*
 * Deals the stored "value" as damage to a friendly card, passing the played card along as the one
 * that hits.
 */
#include "usages/skill/U_Wither.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardDriverRef.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_Wither::IsTargetType(Card* target) { return TargetSteps::IsFriend(target); }

engine::Routine U_Wither::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  // If the target is no longer held, nothing is hit and the wait is skipped.
  if (!TargetSteps::Holds(target)) co_return;
  const CardDriverRef self(driver);
  TargetSteps::Hit(self, target, Value());
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
