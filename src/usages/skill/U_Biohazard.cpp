/*
 * Copies the target's poison count onto the other living enemies. The count is read once before
 * the loop, and the target is skipped so that its own layers stay as they are.
 */
#include "usages/skill/U_Biohazard.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/buffs/Buff_Poisonous.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_Biohazard::IsTargetType(Card* target) { return TargetSteps::IsEnemyCreature(target) && target->SkillManager() && target->SkillManager()->GetbuffLayer<Buff::Buff_Poisonous>() >= 1; }

engine::Routine U_Biohazard::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  const int poison = TargetSteps::LayersOf<Buff::Buff_Poisonous>(target);
  // IsTargetType already asks for at least 1 layer, but the count is tested again when the card
  // takes effect.
  if (poison == 0) co_return;
  for (CardDriver* enemy : TargetSteps::LivingEnemies()) {
    if (enemy == target) continue;
    // The layers are added to what the enemy has: with 3 on the target, each other enemy is given
    // 3 more.
    TargetSteps::AddLayers(enemy, TargetSteps::VenomBuff, poison);
    TargetSteps::FlashPoison(enemy);
  }
  TargetSteps::Shake(target);
  TargetSteps::Draw2At(target);
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
