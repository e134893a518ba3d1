/*
 * Moves one row of friendly cards forward, column by column. HandleExecute fixes the row and
 * column of the target, then awaits ProcessColumn for that column and afterwards for the rest, so
 * the columns move one after another. ProcessColumn either steps into a free cell or first shifts
 * the enemies ahead, starting with the farthest. Because it waits between moves, it tests cells
 * and cards again before relying on them.
 */
#include "usages/skill/U_BattlelineReconstruction.h"

#include <algorithm>
#include <vector>

#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "engine/Transform.h"
#include "usages/skill/SkillSteps.h"

namespace Game::Cards::Usage {

using Game::Scene::Battle::GridManager;

bool U_BattlelineReconstruction::IsTargetType(Card* target) { return Steps::IsFriend(target); }

engine::Routine U_BattlelineReconstruction::HandleExecute() {
  engine::Ref<CardDriver> target = targetCardDriver;
  GridManager* grid = GridManager::Instance();
  if (!target || !target->GetCard() || !target->TargetGrid() || !grid) co_return;
  // Row and column are copied before any move, because the first ProcessColumn call can shift the
  // target itself and the other columns must still work on its old row.
  const int baseRow = target->TargetGrid()->Row;
  const int targetCol = target->TargetGrid()->Col;
  co_await ProcessColumn(grid, baseRow, targetCol);
  for (int col = 0; col < grid->Width(); ++col) {
    if (col == targetCol) continue;
    co_await ProcessColumn(grid, baseRow, col);
  }
  // Waits have passed since the first check, so the target is tested again before it is shaken.
  if (target) target->ShakeView();
  co_await engine::WaitSeconds{0.2f};
}

engine::Routine U_BattlelineReconstruction::ProcessColumn(GridManager* gridMgr, int baseRow, int col) {
  if (!gridMgr) co_return;
  engine::Ref<CardGrid> from = gridMgr->GetGrid(baseRow, col);
  engine::Ref<CardGrid> next = gridMgr->GetGrid(baseRow + 1, col);
  if (!from || from->IsEmpty() || !next || next->gridType == GridType::EnemyEntry) co_return;
  engine::Ref<CardDriver> mover = from->GetCardDriver();
  if (!Steps::IsFriend(mover->GetCard()) || mover->IsDead()) co_return;
  if (next->IsEmpty()) {
    Steps::MoveTo(*mover, *next);
    co_await engine::WaitSeconds{0.08f};
    co_return;
  }
  CardDriver* blocker = next->GetCardDriver();
  if (Steps::IsFriend(blocker->GetCard()) || blocker->IsDead()) co_return;

  std::vector<engine::Ref<CardGrid>> enemies;
  // Rows are scanned in rising order, so the last entry is the farthest enemy. Empty cells and
  // friendly cards are left out of the list without ending the scan.
  for (int row = baseRow + 1; row < gridMgr->Length(); ++row) {
    CardGrid* cell = gridMgr->GetGrid(row, col);
    CardDriver* onCell = cell ? cell->GetCardDriver() : nullptr;
    if (Steps::IsLive(onCell) && onCell->GetCard()->cardData->IsEnemy) enemies.emplace_back(cell);
  }
  if (enemies.empty()) co_return;
  CardGrid* farthestBehind = Steps::NextRow(enemies.back().Get());
  if (!farthestBehind || !farthestBehind->IsEmpty()) co_return;
  // Going from the farthest enemy to the nearest lets each one free its cell for the next. With
  // the mover in row 1, enemies in rows 2 and 3 and row 4 free, the moves are 3 to 4, 2 to 3, then
  // 1 to 2.
  for (auto it = enemies.rbegin(); it != enemies.rend(); ++it) {
    CardGrid* cell = it->Get();
    if (!cell) continue;
    CardDriver* enemy = cell->GetCardDriver();
    CardGrid* behind = Steps::NextRow(cell);
    if (!Steps::IsLive(enemy) || !behind || !behind->IsEmpty()) continue;
    Steps::MoveTo(*enemy, *behind);
    Steps::PlayAt(Steps::MoveSound, enemy->transform().position(), 0.4f);
    co_await engine::WaitSeconds{0.1f};
  }
  // The pushes took time and may have been skipped, so the mover advances only if the cell ahead
  // is really free now and it is still a living friend.
  if (next && next->IsEmpty() && next->gridType != GridType::EnemyEntry && mover && Steps::IsFriend(mover->GetCard()) &&
      !mover->IsDead()) {
    Steps::MoveTo(*mover, *next);
    co_await engine::WaitSeconds{0.08f};
  }
}

}  // namespace Game::Cards::Usage
