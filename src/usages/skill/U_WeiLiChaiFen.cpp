/*
 * Trades attack for an extra strike: negative power layers take half of the creature's attack, and
 * its attack multiplier grows by one.
 */
#include "usages/skill/U_WeiLiChaiFen.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_WeiLiChaiFen::IsTargetType(Card* target) { return TargetSteps::IsFriendCreature(target); }

engine::Routine U_WeiLiChaiFen::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  const int attack = data.AttackDamage();
  // Integer division rounds the loss down: an attack of 5 loses 2 and keeps 3, and an attack of 1
  // loses nothing.
  TargetSteps::AddLayers(target, TargetSteps::PowerBuff, -(attack / 2));
  data.ActualAttackMultiplier += 1;
  TargetSteps::Flash(target, TargetSteps::White);
  TargetSteps::Shake(target);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
