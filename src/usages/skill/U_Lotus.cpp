/*
 * Makes the chosen water cell lawn by type and gives it the lotus cover.
 */
#include "usages/skill/U_Lotus.h"

#include "battle/grid/CardGrid.h"

namespace Game::Cards::Usage {

bool U_Lotus::IsTargetGrid(CardGrid* grid) { return grid && grid->gridType == GridType::water; }

engine::Routine U_Lotus::HandleExecute() {
  CardGrid* cell = targetGrid.Get();
  if (!cell) co_return;
  // The type no longer reads water, so IsTargetGrid refuses this cell afterwards.
  cell->gridType = GridType::lawn;
  cell->SetCover(Game::Scene::Battle::GridCoverType::Lotus);
  co_await engine::WaitSeconds{0.2f};
}

}  // namespace Game::Cards::Usage
