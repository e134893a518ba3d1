/*
 * Adds a single layer to the target, then flashes and shakes it and waits 0.3 seconds; a target
 * that fails the Holds check gets none of this.
 */
#include "usages/skill/U_Buffer.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_Buffer::IsTargetType(Card* target) { return TargetSteps::IsFriend(target); }

engine::Routine U_Buffer::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  TargetSteps::AddLayers(target, "Buffer", 1);
  TargetSteps::Flash(target, TargetSteps::White);
  TargetSteps::Shake(target);
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
