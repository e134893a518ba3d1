#include "usages/skill/U_Biohazard.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/buffs/Buff_Poisonous.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_Biohazard::IsTargetType(Card* target) { return Steps::IsEnemyCreature(target) && target->SkillManager() && target->SkillManager()->GetbuffLayer<Buff::Buff_Poisonous>() >= 1; }

engine::Routine U_Biohazard::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  const int poison = Steps::LayersOf<Buff::Buff_Poisonous>(target);
  if (poison == 0) co_return;
  for (CardDriver* enemy : Steps::LivingEnemies()) {
    if (enemy == target) continue;
    Steps::AddLayers(enemy, Steps::VenomBuff, poison);
    Steps::FlashPoison(enemy);
  }
  Steps::Shake(target);
  Steps::Draw2At(target);
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
