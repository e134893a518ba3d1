/*
 * Adds "Layer" layers of "HardSkin" to the chosen friendly creature, then shakes it and waits
 * briefly.
 */
#include "usages/skill/U_YingZhiHua.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_YingZhiHua::IsTargetType(Card* target) { return TargetSteps::IsFriendCreature(target); }

engine::Routine U_YingZhiHua::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  // A target lost since the choice ends the play before any layer is added.
  if (!TargetSteps::Holds(target)) co_return;
  TargetSteps::AddLayers(target, "HardSkin", GetVal<int>("Layer"));
  TargetSteps::Shake(target);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
