/*
 * Damages the chosen card of either side, then runs the shared exhaust pick in its removing mode.
 */
#include "usages/skill/U_YaoWuZhuShe.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardDriverRef.h"
#include "usages/skill/ExhaustPick.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_YaoWuZhuShe::IsTargetType(Card* target) { return target != nullptr; }

engine::Routine U_YaoWuZhuShe::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  const CardDriverRef self(driver);
  TargetSteps::Hit(self, target, GetVal<int>("Damage"));
  TargetSteps::Shake(target);
  // The pick takes nothing from the target, so it follows whatever the hit has done to it.
  co_await ExhaustPick::Run(ExhaustPickKind::Remove);
}

}  // namespace Game::Cards::Usage
