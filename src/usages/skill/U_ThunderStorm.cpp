/*
 * Gives the chosen enemy one layer of electricity for each enemy alive at that moment.
 */
#include "usages/skill/U_ThunderStorm.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_ThunderStorm::IsTargetType(Card* target) { return TargetSteps::IsEnemy(target); }

engine::Routine U_ThunderStorm::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  // Counts the whole side, not just the others: with three living enemies the target gains 3
  // layers.
  const int enemies = static_cast<int>(TargetSteps::LivingEnemies().size());
  TargetSteps::ElectricitySoundAtOrigin();
  TargetSteps::AddLayers(target, TargetSteps::ElectricityBuff, enemies);
  co_await engine::WaitSeconds{0.2f};
}

}  // namespace Game::Cards::Usage
