/*
 * Builds the target's new armour from its health and old armour, then adds the marker buff.
 */
#include "usages/skill/U_Mirror.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_Mirror::IsTargetType(Card* target) { return TargetSteps::IsFriend(target); }

engine::Routine U_Mirror::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  // Both figures are read before the write: 6 health and 2 armour give 8 armour, and the health
  // stays 6.
  data.SetDefence(data.Health() + data.Defence());
  TargetSteps::AddLayers(target, MarkerBuff, 1);
  TargetSteps::Shake(target);
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
