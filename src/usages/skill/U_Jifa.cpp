#include "usages/skill/U_Jifa.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_Jifa::IsTargetType(Card* target) { return Steps::IsFriend(target); }

engine::Routine U_Jifa::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  Steps::Flash(target, Steps::White);
  Steps::Shake(target);
  data.MaxHealth = 2 * data.MaxHealth;
  data.SetHealth(2 * data.Health());
  co_await engine::WaitSeconds{0.6f};
}

}  // namespace Game::Cards::Usage
