#include "usages/skill/U_ZheZhi.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardDriverRef.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_ZheZhi::IsTargetType(Card* target) { return Steps::IsFriendCreature(target); }

engine::Routine U_ZheZhi::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  const CardDriverRef self(driver);
  Steps::Hit(self, target, GetVal<int>("Damage"), {}, true);
  Steps::AddLayers(target, Steps::PowerBuff, GetVal<int>("PowerLayer"));
  Steps::Shake(target);
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
