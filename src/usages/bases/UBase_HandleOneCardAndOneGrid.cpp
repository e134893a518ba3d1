/*
 * Runs a two-click selection as a small state machine on selectStep. The first accepted click
 * stores the card, moves to step 2 and reports false, with a flag telling the caller to keep
 * aiming; the second stores the cell and awaits the effect before reporting true. The hover
 * handlers, the redraw and the arrow update all branch on the same step, so it has to change
 * together with the stored picks. Entering and leaving both go through ResetSelection, which makes
 * a new aim start from the first pick.
 */
#include "usages/bases/UBase_HandleOneCardAndOneGrid.h"

#include "battle/grid/CardGrid.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "engine/GameObject.h"
#include "framework/input/MyInput.h"
#include "usages/bases/UsageEffect.h"

namespace Game::Cards::Usage {

CardDriver* UBase_HandleOneCardAndOneGrid::FirstPickOn(CardGrid* cell) {
  CardDriver* onCell = cell ? cell->GetCardDriver() : nullptr;
  if (!onCell || !onCell->GetCard() || onCell->GetCard() == card) return nullptr;
  return IsTargetCard(onCell->GetCard()) ? onCell : nullptr;
}

void UBase_HandleOneCardAndOneGrid::ResetSelection() {
  keepSelectingAfterCurrentAttempt = false;
  selectStep = 1;
  targetCardDriver.Reset();
  targetGrid.Reset();
  ReleaseIndicator();
}

void UBase_HandleOneCardAndOneGrid::OnEnterSelect() {
  ResetSelection();
  RefreshSelectionUI();
}

void UBase_HandleOneCardAndOneGrid::OnExit() {
  ResetSelection();
  CleanCardOutlines();
  CleanGridLines();
}

void UBase_HandleOneCardAndOneGrid::CleanCardOutlines() { Marks::HideAllOutlines(); }

void UBase_HandleOneCardAndOneGrid::CleanGridLines() { Marks::ResetAllLines(); }

// Clears both kinds of mark before drawing, so those of the previous step cannot linger: step 1
// outlines the possible cards, step 2 the chosen card and the lines of the valid cells.
void UBase_HandleOneCardAndOneGrid::RefreshSelectionUI() {
  CleanCardOutlines();
  CleanGridLines();
  if (selectStep == 1) {
    for (CardDriver* onBoard : Marks::BoardCards())
      if (onBoard->GetCard() && onBoard->GetCard() != card && IsTargetCard(onBoard->GetCard()))
        Marks::ShowOutline(onBoard, unSelectedColor);
    return;
  }
  Marks::ShowOutline(targetCardDriver.Get(), selectedColor);
  for (CardGrid* cell : Marks::BoardCells())
    if (IsTargetGrid(cell)) cell->ShowLine(true);
}

void UBase_HandleOneCardAndOneGrid::OnSelectUpdate() {
  if (selectStep == 2 && indicator) indicator->Update();
}

void UBase_HandleOneCardAndOneGrid::OnGridEnter(engine::GameObject* target) {
  CardGrid* cell = Marks::CellOf(target);
  if (!cell) return;
  if (selectStep == 1) {
    if (CardDriver* aimed = FirstPickOn(cell)) Marks::SetOutlineColor(aimed, highLightColor);
  } else if (IsTargetGrid(cell)) {
    Marks::HoverLine(cell);
  }
}

void UBase_HandleOneCardAndOneGrid::OnGridExit(engine::GameObject* target) {
  CardGrid* cell = Marks::CellOf(target);
  if (!cell) return;
  if (selectStep == 1) {
    if (CardDriver* aimed = FirstPickOn(cell)) Marks::SetOutlineColor(aimed, unSelectedColor);
  } else {
    Marks::RestLine(cell);
  }
}

// Reads the flag and clears it, so an accepted first pick answers true once. A second call without
// a new pick answers false.
bool UBase_HandleOneCardAndOneGrid::ConsumeKeepSelectingAfterCurrentAttempt() {
  const bool keep = keepSelectingAfterCurrentAttempt;
  keepSelectingAfterCurrentAttempt = false;
  return keep;
}

void UBase_HandleOneCardAndOneGrid::EnsureIndicator() {
  Marks::ShowArrowFrom(indicator, targetCardDriver.Get(), IndicatorWidth);
}

void UBase_HandleOneCardAndOneGrid::ReleaseIndicator() { Marks::ReleaseArrow(indicator); }

engine::Routine UBase_HandleOneCardAndOneGrid::ExecuteAtTargetGrid(CardGrid* grid,
                                                                   std::function<void(bool)> OnExecuteEnd) {
  std::shared_ptr<Card> keep = driver ? driver->CardPtr() : nullptr;
  // Captures the callback by reference, which holds across the await because the parameter lives
  // in the routine's own frame.
  auto report = [&OnExecuteEnd](bool success) {
    if (OnExecuteEnd) OnExecuteEnd(success);
  };
  if (!keep || !grid) {
    keepSelectingAfterCurrentAttempt = false;
    report(false);
    co_return;
  }
  if (selectStep == 1) {
    CardDriver* aimed = FirstPickOn(grid);
    if (aimed && aimed->cardStateType == CardStateType::Battle) {
      targetCardDriver = aimed;
      Marks::SetOutlineColor(aimed, selectedColor);
      aimed->ShakeView();
      keepSelectingAfterCurrentAttempt = true;
      // Set after the pick is stored and before the redraw, which reads both to choose what to
      // show; the arrow also starts from the stored card.
      selectStep = 2;
      RefreshSelectionUI();
      EnsureIndicator();
      report(false);
      co_return;
    }
  } else if (targetCardDriver && IsTargetGrid(grid)) {
    // Reached only while the first card's object still exists; if it has gone since the first
    // click, the attempt falls through to the refusal below.
    targetGrid = grid;
    ReleaseIndicator();
    co_await StartExecute();
    targetCardDriver.Reset();
    targetGrid.Reset();
    selectStep = 1;
    report(true);
    co_return;
  }
  keepSelectingAfterCurrentAttempt = false;
  report(false);
}

engine::Routine UBase_HandleOneCardAndOneGrid::StartExecute() {
  std::shared_ptr<Card> keep = driver ? driver->CardPtr() : nullptr;
  HandleCost();
  EffectHandle held(HandleName);
  SendOffPlayedCard(*this);
  co_await HandleExecute();
}

}  // namespace Game::Cards::Usage
