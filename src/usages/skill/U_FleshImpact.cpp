/*
 * Uses the armour of the chosen card as the damage of one attack. The target check asks for
 * armour, HandleExecute reads it again, looks for an enemy within Reach and awaits the attack
 * animation with its hit.
 */
#include "usages/skill/U_FleshImpact.h"

#include "cards/AttackType.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillUtils.h"
#include "skills/CS_Attack.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_FleshImpact::IsTargetType(Card* target) { return TargetSteps::IsFriend(target) && target->cardData->Defence() > 0; }

engine::Routine U_FleshImpact::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  const int armour = data.Defence();
  CardGrid* cell = target->TargetGrid();
  if (armour <= 0 || !cell) co_return;
  CardDriver* found = CardSkillUtils::FindTargetCard(target->GetCard(), cell, 0, Reach);
  // With nobody in reach, or a dead card found, the routine ends without an animation.
  if (!found || found->IsDead()) co_return;
  // The armour is passed as a plain number and is not lowered here.
  co_await Skill::CS_Attack::PlayAttackAnimationAndHit(target, found, armour, AttackType::Normal, {}, 1.0f, {});
}

}  // namespace Game::Cards::Usage
