/*
 * Starts the target's flash and shake, then doubles both of its health figures.
 */
#include "usages/skill/U_Jifa.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_Jifa::IsTargetType(Card* target) { return TargetSteps::IsFriend(target); }

engine::Routine U_Jifa::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  TargetSteps::Flash(target, TargetSteps::White);
  TargetSteps::Shake(target);
  // The limit doubles before the health: 3 of 5 becomes 3 of 10, then 6 of 10, so the new health
  // fits under the maximum.
  data.MaxHealth = 2 * data.MaxHealth;
  data.SetHealth(2 * data.Health());
  co_await engine::WaitSeconds{0.6f};
}

}  // namespace Game::Cards::Usage
