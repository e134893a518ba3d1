/*
 * Answers a blocked move by exchanging the walker and the blocking card on the board, then plays
 * the move sound and waits 0.4 seconds. Both cards and both cells must be known before the first
 * one is placed, or nothing is moved.
 */
#include "skills/CS_BruteForce.h"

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

engine::Routine CS_BruteForce::OnBlock(CardGrid* blockgrid, CardDriver* driver) {
  Game::Scene::Battle::GridManager* board = Game::Scene::Battle::GridManager::Instance();
  engine::Ref<CardDriver> mover(driver);
  CardDriver* blocker = board && blockgrid ? board->GetCardDriver(*blockgrid) : nullptr;
  if (!board || !mover || !blocker || !blocker->GetCard() || !mover->GetCard()) co_return;
  // Read before the first SetCard, because that call gives the walker a new cell; read afterwards,
  // it could send the blocker back to the cell it was just moved from.
  CardGrid* moverCell = mover->TargetGrid();
  if (!moverCell) co_return;
  board->SetCard(*blockgrid, mover.Get(), false, false, Placement::Normal);
  board->SetCard(*moverCell, blocker, false, false, Placement::Normal);
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
    audio->PlayAtPosition("move", mover->Position(), 0.5f, 1.0f);
  co_await engine::WaitSeconds{0.4f};
}

}  // namespace Game::Cards::Skill
