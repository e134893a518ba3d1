/*
 * Gives the chosen card its armour first and only then looks at the cell ahead, so a card whose
 * way is blocked still keeps the armour.
 */
#include "usages/skill/U_Advance.h"

#include "battle/grid/CardGrid.h"
#include "cards/CardDriver.h"
#include "engine/Transform.h"
#include "usages/skill/SkillSteps.h"

namespace Game::Cards::Usage {

bool U_Advance::IsTargetType(Card* target) { return Steps::IsFriend(target); }

engine::Routine U_Advance::HandleExecute() {
  engine::Ref<CardDriver> target = targetCardDriver;
  if (!target || !target->GetCard() || !target->TargetGrid()) co_return;
  target->AddDefence(value());
  CardGrid* ahead = Steps::NextRow(target->TargetGrid());
  // A missing row, an occupied cell or an enemy entry ends the routine here, before the move,
  // shake, sound and wait.
  if (!ahead || !ahead->IsEmpty() || ahead->gridType == GridType::EnemyEntry) co_return;
  Steps::MoveTo(*target, *ahead);
  target->ShakeView();
  Steps::PlayAt(Steps::MoveSound, target->transform().position(), 0.5f);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
