#include "usages/skill/U_FirstAid.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_FirstAid::IsTargetType(Card* target) { return Steps::IsFriend(target); }

engine::Routine U_FirstAid::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  if (data.MaxHealth > 2) target->Heal(data.MaxHealth / 3);
  Steps::Shake(target);
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
