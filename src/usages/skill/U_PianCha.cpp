#include "usages/skill/U_PianCha.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_PianCha::IsTargetType(Card* target) { return Steps::IsFriend(target); }

engine::Routine U_PianCha::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  target->GetCard()->SkillManager()->AddCardSkill(SkillName, false);
  Steps::AddLayers(target, Steps::PowerBuff, PowerLayers);
  co_await engine::WaitSeconds{0.5f};
}

}  // namespace Game::Cards::Usage
