/*
 * Reads how many poison layers the target holds and adds that much armour.
 */
#include "usages/skill/U_PoisonArmor.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/buffs/Buff_Poisonous.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_PoisonArmor::IsTargetType(Card* target) { return TargetSteps::IsFriend(target); }

engine::Routine U_PoisonArmor::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  const int poison = TargetSteps::LayersOf<Buff::Buff_Poisonous>(target);
  // With 4 layers and 3 armour the card ends at 7 armour; without poison this step is skipped and
  // the rest of the routine still runs.
  if (poison > 0) target->AddDefence(poison);
  TargetSteps::Shake(target);
  TargetSteps::Draw2At(target);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
