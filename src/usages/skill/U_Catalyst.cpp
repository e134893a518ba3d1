/*
 * Doubles poison by adding the target's present layer count to itself.
 */
#include "usages/skill/U_Catalyst.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/buffs/Buff_Poisonous.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_Catalyst::IsTargetType(Card* target) { return target != nullptr; }

engine::Routine U_Catalyst::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  // The count is read before the layers are added, so 4 becomes 4 + 4 = 8. A card without poison
  // is given 0 layers, yet the flash and wait still follow.
  TargetSteps::AddLayers(target, TargetSteps::VenomBuff, TargetSteps::LayersOf<Buff::Buff_Poisonous>(target));
  TargetSteps::FlashPoison(target);
  co_await engine::WaitSeconds{1.0f};
}

}  // namespace Game::Cards::Usage
