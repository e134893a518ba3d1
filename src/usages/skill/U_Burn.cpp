#include "usages/skill/U_Burn.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_Burn::IsTargetType(Card* target) { return Steps::IsFriend(target); }

engine::Routine U_Burn::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  Steps::AddLayers(target, Steps::PowerBuff, GetVal<int>("value"));
  Steps::Flash(target, Steps::Red);
  co_await engine::WaitSeconds{0.5f};
}

}  // namespace Game::Cards::Usage
