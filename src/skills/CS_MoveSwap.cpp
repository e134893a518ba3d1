/*
 * Trades the cells of a blocked walker and its opposing blocker, then removes itself from the
 * card.
 */
#include "skills/CS_MoveSwap.h"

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

// A Step of 1 becomes 2 while attached; OnDetach takes the same 1 back, so the two must stay
// paired.
void CS_MoveSwap::OnAttach(CS_Move& move) { move.SetStep(move.Step() + 1); }
void CS_MoveSwap::OnDetach(CS_Move& move) { move.SetStep(move.Step() - 1); }

engine::Routine CS_MoveSwap::OnBlock(CardGrid* blockgrid, CardDriver* driver) {
  Game::Scene::Battle::GridManager* board = Game::Scene::Battle::GridManager::Instance();
  engine::Ref<CardDriver> mover(driver);
  CardDriver* blocker = board && blockgrid ? board->GetCardDriver(*blockgrid) : nullptr;
  if (!board || !mover || !blocker || !blocker->GetCard() || !mover->GetCard()) co_return;
  if (mover->GetCard()->IsTheSameForce(*blocker->GetCard())) co_return;
  // Read before the first SetCard, which gives the mover a new cell; the blocker needs the old
  // one.
  CardGrid* moverCell = mover->TargetGrid();
  if (!moverCell) co_return;
  board->SetCard(*blockgrid, mover.Get(), false, false, Placement::Normal);
  board->SetCard(*moverCell, blocker, false, false, Placement::Normal);
  // The skill is spent only once both cards are placed; the wait after it uses no members.
  if (auto* skills = card ? card->SkillManager() : nullptr) skills->RemoveSkill(typeid(CS_MoveSwap));
  co_await engine::WaitSeconds{0.4f};
}

}  // namespace Game::Cards::Skill
