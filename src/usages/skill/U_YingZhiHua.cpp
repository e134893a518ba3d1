#include "usages/skill/U_YingZhiHua.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_YingZhiHua::IsTargetType(Card* target) { return Steps::IsFriendCreature(target); }

engine::Routine U_YingZhiHua::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  Steps::AddLayers(target, "HardSkin", GetVal<int>("Layer"));
  Steps::Shake(target);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
