/*
 * Doubles the electricity on each living enemy that already has some. The chosen enemy must be
 * charged for the play to be allowed, but it gets the same treatment as the others.
 */
#include "usages/skill/U_ThunderForce.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/buffs/Buff_Electronic.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_ThunderForce::IsTargetType(Card* target) { return TargetSteps::IsEnemy(target) && target->SkillManager() && target->SkillManager()->IsContainsSkill<Buff::Buff_Electronic>(); }

engine::Routine U_ThunderForce::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  for (CardDriver* enemy : TargetSteps::LivingEnemies()) {
    if (!enemy->GetCard()->SkillManager()->IsContainsSkill<Buff::Buff_Electronic>()) continue;
    // The count is read before it is added, so 3 layers become 6. Each enemy goes by its own
    // count, not by the target's.
    TargetSteps::AddLayers(enemy, TargetSteps::ElectricityBuff, TargetSteps::LayersOf<Buff::Buff_Electronic>(enemy));
  }
  TargetSteps::ElectricitySoundAtOrigin();
  co_await engine::WaitSeconds{0.2f};
}

}  // namespace Game::Cards::Usage
