/*
 * Teaches the chosen friendly creature the skill named by MoveableSkillName, then shakes it and
 * waits briefly.
 */
#include "usages/skill/U_ShengGen.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_ShengGen::IsTargetType(Card* target) { return TargetSteps::IsFriendCreature(target); }

engine::Routine U_ShengGen::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  // A target that is gone by now ends the play before its skill manager is touched.
  if (!TargetSteps::Holds(target)) co_return;
  target->GetCard()->SkillManager()->AddCardSkill(MoveableSkillName, true);
  TargetSteps::Shake(target);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
