/*
 * Adds the poison attack skill to the target, then shakes it and pauses briefly.
 */
#include "usages/skill/U_PoisonCoat.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_PoisonCoat::IsTargetType(Card* target) { return Steps::IsFriendCreature(target); }

engine::Routine U_PoisonCoat::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  // This check comes first because the next line goes straight through the target's card to its
  // skill manager.
  if (!Steps::Holds(target)) co_return;
  target->GetCard()->SkillManager()->AddCardSkill(PoisonAttackSkillName, false);
  Steps::Shake(target);
  Steps::Draw2At(target);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
