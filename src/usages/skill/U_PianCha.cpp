/*
 * Teaches the target a skill, adds power layers and then pauses.
 */
#include "usages/skill/U_PianCha.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_PianCha::IsTargetType(Card* target) { return TargetSteps::IsFriend(target); }

engine::Routine U_PianCha::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  // The skill goes on before the layers, so the card already has it when the power arrives.
  target->GetCard()->SkillManager()->AddCardSkill(SkillName, false);
  TargetSteps::AddLayers(target, TargetSteps::PowerBuff, PowerLayers);
  co_await engine::WaitSeconds{0.5f};
}

}  // namespace Game::Cards::Usage
