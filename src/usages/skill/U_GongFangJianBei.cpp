/*
 * Reads the target's attack once and adds the same amount as armour, leaving the attack as it is.
 */
#include "usages/skill/U_GongFangJianBei.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_GongFangJianBei::IsTargetType(Card* target) { return TargetSteps::IsFriendCreature(target); }

engine::Routine U_GongFangJianBei::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  const int attack = data.AttackDamage();
  // An attack of 4 adds 4 armour. At 0 or below none is added, so armour is not lowered, but the
  // shake and wait still run.
  if (attack > 0) target->AddDefence(attack);
  TargetSteps::Shake(target);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
