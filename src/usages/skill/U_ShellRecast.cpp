/*
 * Turns all the armour of a friendly card into maximum health and health, leaving no armour.
 */
#include "usages/skill/U_ShellRecast.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_ShellRecast::IsTargetType(Card* target) { return TargetSteps::IsFriend(target); }

engine::Routine U_ShellRecast::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  const int armour = data.Defence();
  if (armour <= 0) co_return;
  // The maximum grows first, so the new health fits under it: 3 of 5 health with 4 armour becomes
  // 7 of 9.
  data.MaxHealth += armour;
  data.SetHealth(data.Health() + armour);
  data.SetDefence(0);
  TargetSteps::Shake(target);
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
