/*
 * Turns the chosen unplantable cell into lawn by changing both its type and its cover.
 */
#include "usages/skill/U_Lawn.h"

#include "battle/grid/CardGrid.h"

namespace Game::Cards::Usage {

bool U_Lawn::IsTargetGrid(CardGrid* grid) { return grid && grid->gridType == GridType::UnPlantable; }

engine::Routine U_Lawn::HandleExecute() {
  CardGrid* cell = targetGrid.Get();
  if (!cell) co_return;
  // From here on IsTargetGrid refuses this cell.
  cell->gridType = GridType::lawn;
  cell->SetCover(Game::Scene::Battle::GridCoverType::Lawn);
  co_await engine::WaitSeconds{0.2f};
}

}  // namespace Game::Cards::Usage
