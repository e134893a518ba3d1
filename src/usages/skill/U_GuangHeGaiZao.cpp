/*
 * Grants the producer skill through the target's skill manager, then shakes the card and waits a
 * quarter of a second.
 */
#include "usages/skill/U_GuangHeGaiZao.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_GuangHeGaiZao::IsTargetType(Card* target) { return TargetSteps::IsFriendCreature(target); }

engine::Routine U_GuangHeGaiZao::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  // The true flag lets the skill be carried into merges; U_BloodFactor passes false to prevent
  // that.
  target->GetCard()->SkillManager()->AddCardSkill(ProducerSkillName, true);
  TargetSteps::Shake(target);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
