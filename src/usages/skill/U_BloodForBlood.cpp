/*
 * Turns half the target's current health into damage for the living enemies, then awaits the
 * target's death.
 */
#include "usages/skill/U_BloodForBlood.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardDriverRef.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_BloodForBlood::IsTargetType(Card* target) { return TargetSteps::IsFriend(target); }

engine::Routine U_BloodForBlood::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  const CardDriverRef self(driver);
  // The damage is fixed before the first hit, so it stays the same for all enemies: 7 health gives
  // 3, and 1 health gives 0.
  const int damage = data.Health() / 2;
  for (CardDriver* enemy : TargetSteps::LivingEnemies()) TargetSteps::Hit(self, enemy, damage);
  co_await target->OnDeadCoroutine(CardDriverRef{});
  co_await engine::WaitSeconds{0.9f};
}

}  // namespace Game::Cards::Usage
