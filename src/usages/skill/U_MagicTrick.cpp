/*
 * Exchanges the cells of the two chosen enemies, then shakes and flashes both and plays one sound.
 */
#include "usages/skill/U_MagicTrick.h"

#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "engine/Transform.h"
#include "usages/skill/SkillSteps.h"

namespace Game::Cards::Usage {

bool U_MagicTrick::IsSelectableEnemyUnit(Card* card) {
  return card && card->cardData && card->cardData->IsEnemy && Steps::IsCreature(card);
}

CardDriver* U_MagicTrick::FindDriver(Card* card) {
  auto* grid = Game::Scene::Battle::GridManager::Instance();
  if (!card || !grid) return nullptr;
  // The match is by card identity, so two cards of the same kind are told apart.
  for (CardDriver* onBoard : grid->GetAllCardDrivers())
    if (onBoard->GetCard() == card) return onBoard;
  return nullptr;
}

engine::Routine U_MagicTrick::HandleExecute() {
  engine::Ref<CardDriver> first = firstCardDriver;
  engine::Ref<CardDriver> second = secondCardDriver;
  if (!first || !second) co_return;
  // Both cells are noted before either move, because a move can change what TargetGrid returns.
  engine::Ref<CardGrid> firstCell = first->TargetGrid();
  engine::Ref<CardGrid> secondCell = second->TargetGrid();
  if (!firstCell || !secondCell) co_return;
  // With first in cell P and second in cell Q, second goes to P and then first goes to Q.
  Steps::MoveTo(*second, *firstCell);
  Steps::MoveTo(*first, *secondCell);
  first->ShakeView();
  second->ShakeView();
  Steps::Flash(*first);
  Steps::Flash(*second);
  // The sound comes from the cell that first has just moved into.
  Steps::PlayAt(Steps::MoveSound, secondCell->transform().position(), 0.4f);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
