#include "usages/skill/U_Pumpkin.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_Pumpkin::IsTargetType(Card* target) { return Steps::IsFriend(target); }

engine::Routine U_Pumpkin::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  Steps::Flash(target, Steps::White);
  Steps::Shake(target);
  Steps::AddLayers(target, "Buffer", 1);
  co_await engine::WaitSeconds{0.6f};
}

}  // namespace Game::Cards::Usage
