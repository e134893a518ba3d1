/*
 * Draws a rectangular outline around a board cell and gives that cell a hover text. Init stores
 * the cell and text, creates four corner objects and ties four lines to them; Refresh then only
 * moves the corners and updates the lines. OnDestroy releases the lines and withdraws the text
 * from the tip.
 */
#include "skills/GridIndicator.h"

#include <algorithm>
#include <string>

#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/view/Indicator.h"
#include "engine/GameObject.h"
#include "skills/GridIndicatorHoverTip.h"

namespace Game::Cards::Skill {

using Game::Scene::Battle::GridManager;

GridIndicator::GridIndicator() = default;
// Defined here, where Indicator is a complete type, as deleting one through a unique_ptr requires.
GridIndicator::~GridIndicator() = default;

void GridIndicator::Init(CardGrid* grid, const std::string& description, const engine::Color& color) {
  targetGrid = grid;
  hoverDescription = description;
  // Reads the cell and the text, so both must be set before this call.
  AttachHoverTip();
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* corner = engine::GameObject::Create("Corner_" + std::to_string(i), &transform());
    corner->transform().SetLocalPosition(glm::vec3(0.0f));
    corners[i] = &corner->transform();
  }
  // A second loop, because the last line needs the first corner: (3 + 1) % 4 is 0, which closes
  // the outline.
  for (int i = 0; i < 4; ++i) {
    indicators[i] = std::make_unique<Indicator>(Width, nullptr);
    indicators[i]->SetColor(color);
    indicators[i]->FixSourcePoint(corners[i]);
    indicators[i]->FixTargetPoint(corners[(i + 1) % 4]);
  }
  Refresh();
}

void GridIndicator::AttachHoverTip() {
  CardGrid* grid = targetGrid.Get();
  if (!grid) return;
  // An existing tip on the cell is reused, so several indicators can share one. Each AddSource is
  // paired with the RemoveSource in OnDestroy.
  GridIndicatorHoverTip* tip = grid->gameObject()->GetComponent<GridIndicatorHoverTip>();
  if (!tip) tip = grid->gameObject()->AddComponent<GridIndicatorHoverTip>();
  tip->AddSource(hoverDescription);
  hoverTip = tip;
}

void GridIndicator::Refresh() {
  CardGrid* grid = targetGrid.Get();
  GridManager* manager = GridManager::Instance();
  if (!grid || !manager) {
    SetIndicatorsActive(false);
    return;
  }
  // World axes rather than the cell's own, so a tilted cell keeps a square outline.
  const glm::vec3 up(0.0f, 1.0f, 0.0f), forward(0.0f, 0.0f, 1.0f), right(1.0f, 0.0f, 0.0f);
  const glm::vec3 p = grid->transform().position() + up * HeightOffset;
  const float halfW = manager->gridWidth * 0.5f;
  const float halfL = manager->gridLength * 0.5f;
  // Taken from the shorter side, so the gap is equal all round. Width 2, length 4 and a ratio of
  // 0.1 give an inset of 0.1, so a is 1.9 and b is 0.9.
  const float inset = std::min(halfW, halfL) * InsetRatio;
  // The lower bound keeps a large inset from turning the outline inside out.
  const float a = std::max(0.01f, halfL - inset);
  const float b = std::max(0.01f, halfW - inset);
  // Listed in order around the edge; any other order would make the lines cross the cell.
  const glm::vec3 placed[4] = {p + forward * a - right * b, p + forward * a + right * b, p - forward * a + right * b,
                               p - forward * a - right * b};
  for (int i = 0; i < 4; ++i)
    if (corners[i]) corners[i]->SetPosition(placed[i]);
  // Shows the lines again if an earlier refresh hid them for want of a cell or manager.
  SetIndicatorsActive(true);
  for (auto& line : indicators)
    if (line) line->Update();
}

void GridIndicator::SetIndicatorsActive(bool active) {
  for (auto& line : indicators)
    if (line) line->SetActive(active);
}

void GridIndicator::OnDestroy() {
  for (auto& line : indicators) {
    if (!line) continue;
    line->Release();
    line.reset();
  }
  if (GridIndicatorHoverTip* tip = hoverTip.Get()) tip->RemoveSource();
  // Clearing the handle keeps a second call from withdrawing the source twice.
  hoverTip.Reset();
}

}  // namespace Game::Cards::Skill
