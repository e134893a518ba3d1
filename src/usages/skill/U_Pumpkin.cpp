/*
 * Adds one layer of "Buffer" to the chosen friendly card, with a flash and a shake, then waits 0.6
 * s.
 */
#include "usages/skill/U_Pumpkin.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_Pumpkin::IsTargetType(Card* target) { return TargetSteps::IsFriend(target); }

engine::Routine U_Pumpkin::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  // Without a held target the play ends here, with no layer and no wait.
  if (!TargetSteps::Holds(target)) co_return;
  TargetSteps::Flash(target, TargetSteps::White);
  TargetSteps::Shake(target);
  TargetSteps::AddLayers(target, "Buffer", 1);
  co_await engine::WaitSeconds{0.6f};
}

}  // namespace Game::Cards::Usage
