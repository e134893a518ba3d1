#include "usages/skill/U_EclipseShower.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_EclipseShower::IsTargetType(Card* target) { return Steps::IsFriend(target); }

engine::Routine U_EclipseShower::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  Steps::Flash(target, Steps::Red);
  const int health = data.Health();
  const int attack = data.AttackDamage();
  data.MaxHealth = std::max(1, attack);
  data.SetHealth(data.MaxHealth);
  if (health != attack) Steps::AddLayers(target, Steps::PowerBuff, health - attack);
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
