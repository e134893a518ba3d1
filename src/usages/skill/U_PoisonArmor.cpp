#include "usages/skill/U_PoisonArmor.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/buffs/Buff_Poisonous.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_PoisonArmor::IsTargetType(Card* target) { return Steps::IsFriend(target); }

engine::Routine U_PoisonArmor::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  const int poison = Steps::LayersOf<Buff::Buff_Poisonous>(target);
  if (poison > 0) target->AddDefence(poison);
  Steps::Shake(target);
  Steps::Draw2At(target);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
