#include "usages/Usage_Display.h"

#include <algorithm>

#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "engine/GameObject.h"
#include "framework/audio/Audio3DManager.h"

namespace Game::Cards::Usage {

using Game::Scene::Battle::GridManager;

bool Usage_Display::IsPlantable(CardGrid* grid, Card* card) {
  if (!grid || !card || !card->cardData || !grid->IsEmpty()) return false;
  const auto& kinds = card->cardData->plantableGridTypList;
  return std::find(kinds.begin(), kinds.end(), grid->gridType) != kinds.end();
}

void Usage_Display::ShowMarks(bool show) {
  GridManager* manager = GridManager::Instance();
  if (!manager) return;
  for (const auto& cell : manager->grids)
    if (CardGrid* live = cell.Get()) live->ShowLine(show && IsPlantable(live, card));
}

void Usage_Display::OnEnterSelect() { ShowMarks(true); }

void Usage_Display::OnExit() { ShowMarks(false); }

engine::Routine Usage_Display::ExecuteAtTargetGrid(CardGrid* grid, std::function<void(bool)> OnExecuteEnd) {
  if (!driver || !IsPlantable(grid, card)) {
    if (OnExecuteEnd) OnExecuteEnd(false);
    co_return;
  }
  HandleCost();
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
    audio->PlayAtPosition(PlantSound, grid->transform().position());
  grid->SetCard(driver, true, true, Events::GameEvent::OnCardDisplayPlacementType::Normal);
  if (OnExecuteEnd) OnExecuteEnd(true);
}

}  // namespace Game::Cards::Usage
