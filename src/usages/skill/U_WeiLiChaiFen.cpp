#include "usages/skill/U_WeiLiChaiFen.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_WeiLiChaiFen::IsTargetType(Card* target) { return Steps::IsFriendCreature(target); }

engine::Routine U_WeiLiChaiFen::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  const int attack = data.AttackDamage();
  Steps::AddLayers(target, Steps::PowerBuff, -(attack / 2));
  data.ActualAttackMultiplier += 1;
  Steps::Flash(target, Steps::White);
  Steps::Shake(target);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
