#include "usages/skill/U_Capacity.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_Capacity::IsTargetType(Card* target) { return Steps::IsFriend(target); }

engine::Routine U_Capacity::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  Steps::Flash(target, Steps::White);
  data.ActualAttackMultiplier += 1;
  co_return;
}

}  // namespace Game::Cards::Usage
