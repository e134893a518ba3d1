/*
 * Adds a fixed 2 freeze layers to the target, whichever side it is on, and then waits 0.4 seconds.
 */
#include "usages/skill/U_FreezeEvolution.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_FreezeEvolution::IsTargetType(Card* target) { return target != nullptr; }

engine::Routine U_FreezeEvolution::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  TargetSteps::AddLayers(target, "Freeze", 2);
  co_await engine::WaitSeconds{0.4f};
}

}  // namespace Game::Cards::Usage
