#include "ui/NextTurnEnemyIndicatorUI.h"

#include "battle/grid/GridManager.h"

namespace Game::UI {

void NextTurnEnemyIndicatorUI::SetNextTurnEnemyCards(const std::vector<std::pair<int, CardPtr>>& datas) {
  auto* grid = Game::Scene::Battle::GridManager::Instance();
  const int width = grid ? grid->Width() : DefaultColumnCount;
  slots.assign(static_cast<size_t>(width > 0 ? width : 0), nullptr);
  for (const auto& [col, card] : datas) {
    if (col < 0 || col >= width || !card) continue;
    auto& slot = slots[static_cast<size_t>(col)];
    if (!slot) slot = card;  // the first card of a column wins
  }
}

}  // namespace Game::UI
