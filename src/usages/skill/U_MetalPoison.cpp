#include "usages/skill/U_MetalPoison.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_MetalPoison::IsTargetType(Card* target) { return Steps::IsCreature(target); }

engine::Routine U_MetalPoison::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  if (const int armour = GetVal<int>("armorValue"); armour > 0) target->AddDefence(armour);
  Steps::AddLayers(target, Steps::VenomBuff, GetVal<int>("venomValue"));
  Steps::Shake(target);
  Steps::Draw2At(target);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
