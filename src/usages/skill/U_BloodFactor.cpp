#include "usages/skill/U_BloodFactor.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_BloodFactor::IsTargetType(Card* target) { return Steps::IsFriendCreature(target); }

engine::Routine U_BloodFactor::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  target->GetCard()->SkillManager()->AddCardSkill("BurnBlood", false);
  co_return;
}

}  // namespace Game::Cards::Usage
