/*
 * Turns one click on a board card into an effect on that card. TargetOn filters both hovering and
 * clicking, so a card that lights up under the pointer faces the same test when clicked; the click
 * adds a check that the card is in the Battle state. ExecuteAtTargetGrid stores the pick in
 * targetCardDriver before awaiting StartExecute, because HandleExecute takes no argument and finds
 * its target there.
 */
#include "usages/bases/UBase_HandleOneCard.h"

#include <memory>

#include "battle/grid/CardGrid.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "engine/GameObject.h"
#include "cards/view/ICardView.h"
#include "framework/input/MyInput.h"
#include "usages/bases/UsageEffect.h"

namespace Game::Cards::Usage {

CardDriver* UBase_HandleOneCard::TargetOn(CardGrid* cell) {
  CardDriver* onCell = cell ? cell->GetCardDriver() : nullptr;
  if (!onCell || !onCell->GetCard() || onCell->GetCard() == card) return nullptr;
  return IsTargetType(onCell->GetCard()) ? onCell : nullptr;
}

void UBase_HandleOneCard::OnEnterSelect() {
  for (CardDriver* onBoard : Marks::BoardCards())
    if (onBoard->GetCard() && onBoard->GetCard() != card && IsTargetType(onBoard->GetCard()))
      Marks::ShowOutline(onBoard, unSelectedColor);
}

void UBase_HandleOneCard::OnGridEnter(engine::GameObject* target) {
  if (CardDriver* aimed = TargetOn(Marks::CellOf(target))) Marks::SetOutlineColor(aimed, HighLightColor);
}

void UBase_HandleOneCard::OnGridExit(engine::GameObject* target) {
  if (CardDriver* aimed = TargetOn(Marks::CellOf(target))) Marks::SetOutlineColor(aimed, unSelectedColor);
}

void UBase_HandleOneCard::OnExit() { CleanAffect(); }

void UBase_HandleOneCard::CleanAffect() { Marks::HideAllOutlines(); }

engine::Routine UBase_HandleOneCard::ExecuteAtTargetGrid(CardGrid* grid, std::function<void(bool)> OnExecuteEnd) {
  // The card owns this usage; its object goes at the start of the effect.
  std::shared_ptr<Card> keep = driver ? driver->CardPtr() : nullptr;
  // Runs before the check, so a refused click also leaves no outlines behind.
  CleanAffect();
  CardDriver* aimed = keep ? TargetOn(grid) : nullptr;
  if (!aimed || aimed->cardStateType != CardStateType::Battle) {
    if (OnExecuteEnd) OnExecuteEnd(false);
    co_return;
  }
  targetCardDriver = aimed;
  Marks::SetOutlineColor(aimed, SelectedColor);
  aimed->ShakeView();
  co_await StartExecute();
  if (OnExecuteEnd) OnExecuteEnd(true);
}

engine::Routine UBase_HandleOneCard::StartExecute() {
  // Held in this frame as well, since the routine still uses its members after the played card has
  // been sent off.
  std::shared_ptr<Card> keep = driver ? driver->CardPtr() : nullptr;
  HandleCost();
  {
    EffectHandle held(MyInput::GetLockHandleName(""));
    SendOffPlayedCard(*this);
    co_await HandleExecute();
    // Cleared while the handle is still held; the closing brace then gives the handle back.
    targetCardDriver.Reset();
  }
}

}  // namespace Game::Cards::Usage
