/*
 * Gives one creature, friend or enemy, armour and venom in the amounts set by the card's values.
 */
#include "usages/skill/U_MetalPoison.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_MetalPoison::IsTargetType(Card* target) { return TargetSteps::IsCreature(target); }

engine::Routine U_MetalPoison::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  // An armour value of zero or less is skipped, and the venom step follows either way.
  if (const int armour = GetVal<int>("armorValue"); armour > 0) target->AddDefence(armour);
  TargetSteps::AddLayers(target, TargetSteps::VenomBuff, GetVal<int>("venomValue"));
  TargetSteps::Shake(target);
  TargetSteps::Draw2At(target);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
