/*
 * Reads the target's armour once, before the loop, so that the same share goes to each other
 * living friendly creature.
 */
#include "usages/skill/U_BaoTuan.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_BaoTuan::IsTargetType(Card* target) { return TargetSteps::IsFriendCreature(target); }

engine::Routine U_BaoTuan::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  const int armour = data.Defence();
  // With 1 armour the share would be 1 / 2 = 0, so nothing is done; with 5 the others gain 5 / 2 =
  // 2 each.
  if (armour <= 1) co_return;
  for (CardDriver* other : TargetSteps::LivingFriendCreatures()) {
    if (other == target) continue;
    other->AddDefence(armour / 2);
    TargetSteps::Flash(other, TargetSteps::White);
  }
  TargetSteps::Shake(target);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
