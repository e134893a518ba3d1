#include "usages/skill/U_BaoTuan.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_BaoTuan::IsTargetType(Card* target) { return Steps::IsFriendCreature(target); }

engine::Routine U_BaoTuan::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  const int armour = data.Defence();
  if (armour <= 1) co_return;
  for (CardDriver* other : Steps::LivingFriendCreatures()) {
    if (other == target) continue;
    other->AddDefence(armour / 2);
    Steps::Flash(other, Steps::White);
  }
  Steps::Shake(target);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
