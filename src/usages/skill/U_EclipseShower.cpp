/*
 * Swaps attack and health by writing the health directly and correcting the attack with power
 * layers.
 */
#include "usages/skill/U_EclipseShower.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_EclipseShower::IsTargetType(Card* target) { return TargetSteps::IsFriend(target); }

engine::Routine U_EclipseShower::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  TargetSteps::Flash(target, TargetSteps::Red);
  // Both values are read before either is changed, since the power difference needs the old
  // health.
  const int health = data.Health();
  const int attack = data.AttackDamage();
  data.MaxHealth = std::max(1, attack);
  data.SetHealth(data.MaxHealth);
  // With 5 health and 2 attack, health becomes 2 and 5 - 2 = 3 layers are added; the other way
  // round the amount is -3.
  if (health != attack) TargetSteps::AddLayers(target, TargetSteps::PowerBuff, health - attack);
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
