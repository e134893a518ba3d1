/*
 * Lights the empty cells while the card is aimed, then accepts or refuses the play by where the
 * played card's object stands, ignoring the cell passed in. The per-frame update feeds pointer
 * hits into the same enter and exit handlers that change the cell lines. An accepted play runs
 * StartExecute to its end before reporting true; a refused one clears the marks itself and reports
 * false.
 */
#include "usages/bases/UBase_HandleAll.h"

#include <memory>

#include "battle/grid/CardGrid.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "framework/input/MyInput.h"
#include "usages/bases/UsageEffect.h"

namespace Marks = Game::Cards::Usage::Marks;

bool UBase_HandleAll::IsTargetGrid(CardGrid* grid) const { return grid && grid->IsEmpty(); }

void UBase_HandleAll::OnEnterSelect() {
  for (CardGrid* cell : Marks::BoardCells())
    if (IsTargetGrid(cell)) cell->ShowLine(true);
}

void UBase_HandleAll::OnSelectUpdate() {
  if (targetGrid) return;
  // Filled only while still empty, so a mask set beforehand is kept.
  if (gridDetector.layerMask.IsEmpty()) gridDetector.layerMask = engine::LayerMask::GetMask({"Grid"});
  gridDetector.RaycastHoverDetect([this](engine::GameObject* o) { OnGridEnter(o); },
                                  [this](engine::GameObject* o) { OnGridExit(o); });
}

void UBase_HandleAll::OnGridEnter(engine::GameObject* target) {
  CardGrid* cell = Marks::CellOf(target);
  if (IsTargetGrid(cell)) Marks::HoverLine(cell);
}

void UBase_HandleAll::OnGridExit(engine::GameObject* target) { Marks::RestLine(Marks::CellOf(target)); }

void UBase_HandleAll::OnExit() {
  Marks::HideAllOutlines();
  Marks::ResetAllLines();
}

engine::Routine UBase_HandleAll::ExecuteAtTargetGrid(CardGrid*, std::function<void(bool)> OnExecuteEnd) {
  std::shared_ptr<Card> keep = driver ? driver->CardPtr() : nullptr;
  // With originPos.x at 0 and PlayDistance at 0.2, a card at x 0.3 is played and one at 0.1 is
  // refused.
  if (keep && driver->transform().position().x >= originPos.x + PlayDistance) {
    co_await StartExecute();
    if (OnExecuteEnd) OnExecuteEnd(true);
    co_return;
  }
  OnExit();
  if (OnExecuteEnd) OnExecuteEnd(false);
}

engine::Routine UBase_HandleAll::StartExecute() {
  std::shared_ptr<Card> keep = driver ? driver->CardPtr() : nullptr;
  HandleCost();
  Game::Cards::Usage::EffectHandle held(MyInput::GetLockHandleName(""));
  Game::Cards::Usage::SendOffPlayedCard(*this);
  co_await HandleExecute();
}
