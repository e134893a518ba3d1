/*
 * Moves a chosen friendly card to another cell, or swaps it with the friendly card standing there.
 * IsTargetCard filters the first choice and IsTargetGrid the second, which depends on the card
 * already held in targetCardDriver. The outlines use the same cell test, so a marked card is one
 * that can be swapped. HandleExecute relies on that test having passed and checks only that the
 * card and both cells are still there.
 */
#include "usages/skill/U_TransferHandGlove.h"

#include <algorithm>

#include "battle/grid/CardGrid.h"
#include "cards/Card.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "engine/Transform.h"
#include "usages/skill/SkillSteps.h"

namespace Game::Cards::Usage {

namespace {

bool Allows(const CardConfig& config, GridType kind) {
  const auto& kinds = config.plantableGridTypList;
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

bool U_TransferHandGlove::IsTargetCard(Card* target) { return Steps::IsFriend(target); }

bool U_TransferHandGlove::IsTargetGrid(CardGrid* grid) {
  CardDriver* chosen = targetCardDriver.Get();
  if (!grid || !chosen || !chosen->GetCard()) return false;
  CardGrid* from = chosen->TargetGrid();
  Card* moving = chosen->GetCard();
  const auto movingConfig = moving->Config();
  // The card's own cell is refused, so there is always a real move to make.
  if (!from || grid == from || !movingConfig) return false;
  CardDriver* other = grid->GetCardDriver();
  if (!other) return Allows(*movingConfig, grid->gridType);
  Card* staying = other->GetCard();
  const auto stayingConfig = Steps::IsFriend(staying) ? staying->Config() : nullptr;
  if (!stayingConfig) return false;
  // A swap must fit both ways: the moving card on this cell, and the staying card on the cell
  // being left.
  return Allows(*movingConfig, grid->gridType) && Allows(*stayingConfig, from->gridType);
}

void U_TransferHandGlove::OnSelectUpdate() {
  UBase_HandleOneCardAndOneGrid::OnSelectUpdate();
  RefreshSwapCandidateOutlines();
}

void U_TransferHandGlove::RefreshSwapCandidateOutlines() {
  CardDriver* chosen = targetCardDriver.Get();
  if (selectStep != 2 || !chosen) return;
  Marks::ShowOutline(chosen, selectedColor);
  for (CardDriver* onBoard : Marks::BoardCards()) {
    if (onBoard == chosen || !Steps::IsFriend(onBoard->GetCard())) continue;
    if (CardGrid* cell = onBoard->TargetGrid(); cell && IsTargetGrid(cell))
      Marks::ShowOutline(onBoard, unSelectedColor);
  }
}

engine::Routine U_TransferHandGlove::HandleExecute() {
  engine::Ref<CardDriver> chosen = targetCardDriver;
  engine::Ref<CardGrid> to = targetGrid;
  if (!chosen || !to || !chosen->TargetGrid()) co_return;
  // Saved before any move, since moving the chosen card changes its TargetGrid.
  engine::Ref<CardGrid> from = chosen->TargetGrid();
  if (to->IsEmpty()) {
    Steps::MoveTo(*chosen, *to);
  } else {
    engine::Ref<CardDriver> other = to->GetCardDriver();
    // The other card is sent off first, so that the chosen card moves into a cell it has already
    // left.
    Steps::MoveTo(*other, *from);
    Steps::MoveTo(*chosen, *to);
    Steps::Flash(*other);
  }
  Steps::Flash(*chosen);
  Steps::PlayAt(Steps::MoveSound, to->transform().position(), 0.4f);
  co_await engine::WaitSeconds{0.2f};
}

}  // namespace Game::Cards::Usage
