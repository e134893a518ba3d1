/*
 * Aims at a single cell and runs the effect on it. OnSelectUpdate sends pointer hits to the hover
 * handlers until a cell is chosen; ExecuteAtTargetGrid then stores that cell, which both stops the
 * hover detection and tells StartExecute where to play the sound. The cell is released once the
 * outcome has been reported, or at once on a refusal.
 */
#include "usages/bases/UBase_HandleOneGrid.h"

#include <memory>

#include "battle/grid/CardGrid.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/input/MyInput.h"
#include "usages/bases/UsageEffect.h"

namespace Game::Cards::Usage {

void UBase_HandleOneGrid::OnEnterSelect() {
  for (CardGrid* cell : Marks::BoardCells())
    if (IsTargetGrid(cell)) cell->ShowLine(true);
}

void UBase_HandleOneGrid::OnSelectUpdate() {
  if (targetGrid) return;
  if (gridDetector.layerMask.IsEmpty()) gridDetector.layerMask = engine::LayerMask::GetMask({"Grid"});
  gridDetector.RaycastHoverDetect([this](engine::GameObject* o) { OnGridEnter(o); },
                                  [this](engine::GameObject* o) { OnGridExit(o); });
}

void UBase_HandleOneGrid::OnGridEnter(engine::GameObject* target) {
  CardGrid* cell = Marks::CellOf(target);
  if (cell && IsTargetGrid(cell)) Marks::HoverLine(cell);
}

void UBase_HandleOneGrid::OnGridExit(engine::GameObject* target) { Marks::RestLine(Marks::CellOf(target)); }

void UBase_HandleOneGrid::OnExit() { Marks::ResetAllLines(); }

engine::Routine UBase_HandleOneGrid::ExecuteAtTargetGrid(CardGrid* grid, std::function<void(bool)> OnExecuteEnd) {
  std::shared_ptr<Card> keep = driver ? driver->CardPtr() : nullptr;
  // The null test comes before IsTargetGrid, so the derived filters are not handed a null cell
  // here.
  if (!keep || !grid || !IsTargetGrid(grid)) {
    targetGrid.Reset();
    if (OnExecuteEnd) OnExecuteEnd(false);
    co_return;
  }
  targetGrid = grid;
  co_await StartExecute();
  if (OnExecuteEnd) OnExecuteEnd(true);
  // Cleared after the callback, so the chosen cell has not yet been reset while the callback runs.
  targetGrid.Reset();
}

engine::Routine UBase_HandleOneGrid::StartExecute() {
  std::shared_ptr<Card> keep = driver ? driver->CardPtr() : nullptr;
  HandleCost();
  EffectHandle held(MyInput::GetLockHandleName(""));
  SendOffPlayedCard(*this);
  // A cell destroyed meanwhile or a missing audio manager only costs the sound; the effect still
  // runs.
  if (CardGrid* cell = targetGrid.Get())
    if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
      audio->PlayAtPosition(PlantSound, cell->transform().position(), 1.0f, 1.0f);
  co_await HandleExecute();
}

}  // namespace Game::Cards::Usage
