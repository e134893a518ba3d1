#include "usages/skill/U_ThunderStorm.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_ThunderStorm::IsTargetType(Card* target) { return Steps::IsEnemy(target); }

engine::Routine U_ThunderStorm::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  const int enemies = static_cast<int>(Steps::LivingEnemies().size());
  Steps::ElectricitySoundAtOrigin();
  Steps::AddLayers(target, Steps::ElectricityBuff, enemies);
  co_await engine::WaitSeconds{0.2f};
}

}  // namespace Game::Cards::Usage
