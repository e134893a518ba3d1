/*
 * Answers a blocked step by converting the blocker where it stands and then killing the mover,
 * with the guards passed before anything on the board changes.
 */
#include "skills/CS_HyponMove.h"

#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "framework/audio/Audio3DManager.h"
#include "skills/CS_Move.h"

namespace Game::Cards::Skill {

using Placement = Events::GameEvent::OnCardDisplayPlacementType;

engine::Routine CS_HyponMove::OnBlock(CardGrid* blockgrid, CardDriver* driver) {
  Game::Scene::Battle::GridManager* board = Game::Scene::Battle::GridManager::Instance();
  engine::Ref<CardDriver> mover(driver);
  CardDriver* blocker = board && blockgrid ? board->GetCardDriver(*blockgrid) : nullptr;
  if (!board || !mover || !blocker || !blocker->GetCard() || !mover->GetCard()) co_return;
  // An ally or a boss in the way ends the reaction here, so the mover lives on and nothing is
  // changed.
  if (mover->GetCard()->IsTheSameForce(*blocker->GetCard()) || blocker->GetCard()->IsBoss()) co_return;
  blocker->SwitchForce();
  blocker->ShakeView();
  if (auto* skills = blocker->GetCard()->SkillManager()) skills->AddSkill("Move", false);
  blocker->FlashView(engine::Color(160.0f / 255.0f, 32.0f / 255.0f, 240.0f / 255.0f, 1.0f), 0.1f, 0.2f, 0.2f);
  // The mover dies last, once the blocker is fully converted, and the caller resumes only after
  // this death has played out.
  co_await mover->OnDeadCoroutine(nullptr);
}

}  // namespace Game::Cards::Skill
