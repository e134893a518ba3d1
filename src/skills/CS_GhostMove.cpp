/*
 * Kills the moving card when the cell that blocks it holds a card of its own side. The blocker
 * only shakes and flashes.
 */
#include "skills/CS_GhostMove.h"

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

engine::Routine CS_GhostMove::OnBlock(CardGrid* blockgrid, CardDriver* driver) {
  Game::Scene::Battle::GridManager* board = Game::Scene::Battle::GridManager::Instance();
  engine::Ref<CardDriver> mover(driver);
  // Stays null when the cell is missing or empty, so a block without a card in the way does
  // nothing.
  CardDriver* blocker = board && blockgrid ? board->GetCardDriver(*blockgrid) : nullptr;
  if (!board || !mover || !blocker || !blocker->GetCard() || !mover->GetCard()) co_return;
  // Running into an opposing card leaves the ghost alive.
  if (!mover->GetCard()->IsTheSameForce(*blocker->GetCard())) co_return;
  blocker->ShakeView();
  blocker->FlashView(engine::Color(1, 1, 1, 1), 0.1f, 0.2f, 0.2f);
  co_await mover->OnDeadCoroutine(nullptr);
}

}  // namespace Game::Cards::Skill
