/*
 * Damages and then strengthens one friendly creature; the target is checked once, before anything
 * else, and a failed check ends the routine with nothing applied.
 */
#include "usages/skill/U_ZheZhi.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardDriverRef.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_ZheZhi::IsTargetType(Card* target) { return TargetSteps::IsFriendCreature(target); }

engine::Routine U_ZheZhi::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  const CardDriverRef self(driver);
  TargetSteps::Hit(self, target, GetVal<int>("Damage"), {}, true);
  TargetSteps::AddLayers(target, TargetSteps::PowerBuff, GetVal<int>("PowerLayer"));
  TargetSteps::Shake(target);
  // The effects above are already in place; the wait only delays the routine's end.
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
