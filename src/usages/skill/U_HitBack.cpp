/*
 * Flashes, waits, walks the board's enemies from the highest row down to move those with an empty
 * cell behind them, then removes its own card.
 */
#include "usages/skill/U_HitBack.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "usages/skill/SkillSteps.h"

namespace Game::Cards::Usage {

using Game::Scene::Battle::GridManager;

engine::Routine U_HitBack::OnDisplay() {
  // This share keeps the card alive across the waits below.
  std::shared_ptr<Card> keep = driver ? driver->CardPtr() : nullptr;
  engine::Ref<CardDriver> self(driver);
  if (!keep || !self) co_return;
  Steps::Flash(*self, 0.1f, 0.5f, 0.5f);
  co_await engine::WaitSeconds{0.3f};
  if (GridManager* grid = GridManager::Instance()) {
    std::vector<CardDriver*> enemies = grid->GetAllEnemyCardDriver();
    // Enemies in rows 2 and 3 with row 4 empty: 3 moves to 4, which frees 3 for 2. In the other
    // order, 2 would find its way blocked.
    std::stable_sort(enemies.begin(), enemies.end(),
                     [](CardDriver* a, CardDriver* b) { return a->TargetGrid()->Row > b->TargetGrid()->Row; });
    for (CardDriver* enemy : enemies) {
      if (!Steps::IsLive(enemy) || enemy->GetCard()->IsBoss()) continue;
      CardGrid* behind = Steps::NextRow(enemy->TargetGrid());
      if (behind && behind->IsEmpty())
        behind->SetCard(enemy, false, true, Game::Events::GameEvent::OnCardDisplayPlacementType::Normal);
    }
  }
  // This runs even when there is no grid manager or nothing has moved.
  co_await KillOwner();
}

}  // namespace Game::Cards::Usage
