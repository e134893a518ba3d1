/*
 * Sets and clears the targeting marks on cards and cells for the usages. The outline and line
 * helpers accept null, so callers can pass on whatever a cell or a hover gives them. Nothing is
 * stored here: the marks live in the card views and cells, and the arrow belongs to the caller.
 */
#include "usages/UsageMarks.h"

#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/CardDriver.h"
#include "cards/view/ICardView.h"
#include "cards/view/Indicator.h"
#include "engine/GameObject.h"

namespace Game::Cards::Usage::Marks {

using Game::Scene::Battle::GridManager;

std::vector<CardDriver*> BoardCards() {
  GridManager* manager = GridManager::Instance();
  return manager ? manager->GetAllCardDrivers() : std::vector<CardDriver*>{};
}

std::vector<CardGrid*> BoardCells() {
  std::vector<CardGrid*> cells;
  if (GridManager* manager = GridManager::Instance()) {
    // An upper bound, since dead references are skipped below.
    cells.reserve(manager->grids.size());
    for (const auto& cell : manager->grids)
      if (CardGrid* live = cell.Get()) cells.push_back(live);
  }
  return cells;
}

CardGrid* CellOf(engine::GameObject* object) { return object ? object->GetComponent<CardGrid>() : nullptr; }

void ShowOutline(CardDriver* driver, const engine::Color& color) {
  if (!driver || !driver->CardView) return;
  // The colour is set first, so the outline does not appear in an earlier one.
  driver->CardView->SetDottedOutlineColor(color);
  driver->CardView->SetDottedOutlineActive(true);
}

void SetOutlineColor(CardDriver* driver, const engine::Color& color) {
  if (driver && driver->CardView) driver->CardView->SetDottedOutlineColor(color);
}

void HideOutline(CardDriver* driver) {
  if (driver && driver->CardView) driver->CardView->SetDottedOutlineActive(false);
}

void HideAllOutlines() {
  for (CardDriver* driver : BoardCards()) HideOutline(driver);
}

void HoverLine(CardGrid* cell) {
  if (!cell) return;
  cell->ChangeLineColor(LineHover);
  cell->SetLineAnimation(LineEnterAnimation);
}

void RestLine(CardGrid* cell) {
  if (!cell) return;
  cell->SetLineAnimation(LineIdleAnimation);
  cell->ChangeLineColor(LineRest);
}

// Unlike RestLine, this leaves the line's animation as it is.
void ResetAllLines() {
  for (CardGrid* cell : BoardCells()) {
    cell->ChangeLineColor(LineRest);
    cell->ShowLine(false);
  }
}

void ShowArrowFrom(std::unique_ptr<Indicator>& arrow, CardDriver* from, float width) {
  if (!from) return;
  if (!arrow) {
    // The source is fixed only when the arrow is made. To start from another card, call
    // ReleaseArrow first; otherwise the existing arrow is just shown again.
    arrow = std::make_unique<Indicator>(width, nullptr);
    arrow->FixSourcePoint(&from->transform());
    arrow->FixTargetPoint(nullptr);
  }
  arrow->SetActive(true);
}

void ReleaseArrow(std::unique_ptr<Indicator>& arrow) {
  if (!arrow) return;
  arrow->Release();
  // Leaves the pointer null, so the next show builds a new arrow.
  arrow.reset();
}

}  // namespace Game::Cards::Usage::Marks
