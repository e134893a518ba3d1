/*
 * Collects two different board cards over two clicks, with selectStep deciding which filter
 * applies to hovering, redrawing and clicking. On hover and click OtherCardOn drops empty cells
 * and the played card before the type test, and the click also demands the Battle state. A first
 * pick ends in a false report although it succeeded; keepSelectingAfterCurrentAttempt carries that
 * difference to the caller. The second pick awaits the effect with both drivers stored, then
 * clears them and returns to step 1 before reporting true.
 */
#include "usages/bases/UBase_HandleTwoCards.h"

#include "battle/grid/CardGrid.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "engine/GameObject.h"
#include "framework/input/MyInput.h"
#include "usages/bases/UsageEffect.h"

namespace Game::Cards::Usage {

CardDriver* UBase_HandleTwoCards::OtherCardOn(CardGrid* cell) {
  CardDriver* onCell = cell ? cell->GetCardDriver() : nullptr;
  return onCell && onCell->GetCard() && onCell->GetCard() != card ? onCell : nullptr;
}

// Used on entry and on exit, so a selection broken off at step 2 cannot leave a stale first card
// or arrow for the next one.
void UBase_HandleTwoCards::ResetSelection() {
  keepSelectingAfterCurrentAttempt = false;
  selectStep = 1;
  firstCardDriver.Reset();
  secondCardDriver.Reset();
  ReleaseIndicator();
}

void UBase_HandleTwoCards::OnEnterSelect() {
  ResetSelection();
  RefreshSelectionUI();
}

void UBase_HandleTwoCards::OnExit() {
  ResetSelection();
  CleanAffect();
}

void UBase_HandleTwoCards::CleanAffect() { Marks::HideAllOutlines(); }

// With three cards that pass both filters, step 1 outlines all three in unSelectedColor; after one
// is picked, it gets selectedColor and the other two are outlined as possible second picks.
void UBase_HandleTwoCards::RefreshSelectionUI() {
  CleanAffect();
  CardDriver* first = firstCardDriver.Get();
  for (CardDriver* onBoard : Marks::BoardCards()) {
    Card* target = onBoard->GetCard();
    if (!target || target == card) continue;
    if (selectStep == 1) {
      if (IsTargetTypeFirst(target)) Marks::ShowOutline(onBoard, unSelectedColor);
    } else if (onBoard == first) {
      Marks::ShowOutline(onBoard, selectedColor);
    } else if (IsTargetTypeSecond(target)) {
      Marks::ShowOutline(onBoard, unSelectedColor);
    }
  }
}

void UBase_HandleTwoCards::OnSelectUpdate() {
  if (selectStep == 2 && indicator) indicator->Update();
}

void UBase_HandleTwoCards::OnGridEnter(engine::GameObject* target) {
  CardDriver* aimed = OtherCardOn(Marks::CellOf(target));
  if (!aimed) return;
  if (selectStep == 1) {
    if (IsTargetTypeFirst(aimed->GetCard())) Marks::SetOutlineColor(aimed, highLightColor);
  } else if (aimed != firstCardDriver.Get() && IsTargetTypeSecond(aimed->GetCard())) {
    Marks::SetOutlineColor(aimed, highLightColor);
  }
}

void UBase_HandleTwoCards::OnGridExit(engine::GameObject* target) {
  CardDriver* aimed = OtherCardOn(Marks::CellOf(target));
  if (!aimed) return;
  if (selectStep == 1) {
    if (IsTargetTypeFirst(aimed->GetCard())) Marks::SetOutlineColor(aimed, unSelectedColor);
  } else if (aimed == firstCardDriver.Get()) {
    // The first pick returns to its chosen colour, not the unselected one, even when it would also
    // pass the second filter.
    Marks::SetOutlineColor(aimed, selectedColor);
  } else if (IsTargetTypeSecond(aimed->GetCard())) {
    Marks::SetOutlineColor(aimed, unSelectedColor);
  }
}

// After a first pick the caller gets false from the callback and true from here; a click that then
// misses clears the flag, so both answers are false.
bool UBase_HandleTwoCards::ConsumeKeepSelectingAfterCurrentAttempt() {
  const bool keep = keepSelectingAfterCurrentAttempt;
  keepSelectingAfterCurrentAttempt = false;
  return keep;
}

void UBase_HandleTwoCards::EnsureIndicator() {
  Marks::ShowArrowFrom(indicator, firstCardDriver.Get(), IndicatorWidth);
}

void UBase_HandleTwoCards::ReleaseIndicator() { Marks::ReleaseArrow(indicator); }

engine::Routine UBase_HandleTwoCards::ExecuteAtTargetGrid(CardGrid* grid, std::function<void(bool)> OnExecuteEnd) {
  std::shared_ptr<Card> keep = driver ? driver->CardPtr() : nullptr;
  auto report = [&OnExecuteEnd](bool success) {
    if (OnExecuteEnd) OnExecuteEnd(success);
  };
  CardDriver* aimed = keep ? OtherCardOn(grid) : nullptr;
  if (aimed && aimed->cardStateType == CardStateType::Battle) {
    if (selectStep == 1 && IsTargetTypeFirst(aimed->GetCard())) {
      firstCardDriver = aimed;
      Marks::SetOutlineColor(aimed, selectedColor);
      aimed->ShakeView();
      keepSelectingAfterCurrentAttempt = true;
      selectStep = 2;
      RefreshSelectionUI();
      EnsureIndicator();
      report(false);
      co_return;
    }
    // A repeated click on the first card fails here and ends the attempt instead of picking it
    // twice.
    if (selectStep == 2 && firstCardDriver && aimed != firstCardDriver.Get() && IsTargetTypeSecond(aimed->GetCard())) {
      secondCardDriver = aimed;
      Marks::SetOutlineColor(aimed, selectedColor);
      aimed->ShakeView();
      ReleaseIndicator();
      co_await StartExecute();
      firstCardDriver.Reset();
      secondCardDriver.Reset();
      selectStep = 1;
      report(true);
      co_return;
    }
  }
  keepSelectingAfterCurrentAttempt = false;
  report(false);
}

engine::Routine UBase_HandleTwoCards::StartExecute() {
  std::shared_ptr<Card> keep = driver ? driver->CardPtr() : nullptr;
  HandleCost();
  EffectHandle held(HandleName);
  SendOffPlayedCard(*this);
  co_await HandleExecute();
}

}  // namespace Game::Cards::Usage
