/*
 * Hits the living enemies one by one with a short pause after each, whichever of them was aimed
 * at.
 */
#include "usages/skill/U_SonicBoom.h"

#include <vector>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardDriverRef.h"
#include "engine/Object.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_SonicBoom::IsTargetType(Card* target) { return TargetSteps::IsEnemy(target); }

engine::Routine U_SonicBoom::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  const CardDriverRef self(driver);
  // The list is fixed before the first hit. Refs are held because a driver can be destroyed during
  // the waits; a lost one is skipped, though its 0.1 s still passes.
  std::vector<engine::Ref<CardDriver>> enemies;
  for (CardDriver* enemy : TargetSteps::LivingEnemies()) enemies.emplace_back(enemy);
  for (auto& enemy : enemies) {
    if (CardDriver* alive = enemy.Get()) TargetSteps::Hit(self, alive, Damage);
    co_await engine::WaitSeconds{0.1f};
  }
}

}  // namespace Game::Cards::Usage
