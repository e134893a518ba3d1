/*
 * Hits the target and passes along a callback that pays out sun at the dead enemy's position.
 */
#include "usages/skill/U_Judge.h"

#include "battle/BattleManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardDriverRef.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_Judge::IsTargetType(Card* target) { return TargetSteps::IsEnemy(target); }

engine::Routine U_Judge::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  const CardDriverRef self(driver);
  // The callback captures nothing and gets the dead driver as its argument, so it does not depend
  // on this routine's locals or on how long they live.
  TargetSteps::Hit(self, target, GetVal<int>("Damage"), [](CardDriver* dead) {
    if (auto* battle = Game::Scene::Battle::BattleManager::Instance(); battle && dead)
      battle->AddSunCount(KillSun, dead->Position());
  });
  co_await engine::WaitSeconds{0.6f};
}

}  // namespace Game::Cards::Usage
