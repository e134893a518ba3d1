#include "usages/skill/U_SniperRifle.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_SniperRifle::IsTargetType(Card* target) { return Steps::IsFriend(target); }

engine::Routine U_SniperRifle::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  data.ActualAttackRange += RangeBonus;
  Steps::Flash(target, Steps::White);
  Steps::Shake(target);
  Steps::Draw2At(target);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
