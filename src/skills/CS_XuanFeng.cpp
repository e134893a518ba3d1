/*
 * Does its work on display: a flash, a short wait, one push over all enemies, then its own death.
 * Its action does nothing.
 */
#include "skills/CS_XuanFeng.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include <algorithm>
#include "battle/grid/GridManager.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_XuanFeng::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { return {}; }

engine::Routine CS_XuanFeng::OnCardDisplay(CardDriver* driver) {
  if (!driver) co_return;
  driver->FlashView(engine::Color(1, 1, 1, 1), 0.1f, 0.5f, 0.5f);
  co_await engine::WaitSeconds{0.3f};
  if (auto* grid = Game::Scene::Battle::GridManager::Instance()) {
    auto enemies = grid->GetAllEnemyCardDriver();
    // From the back row forward, so a column of enemies each move one row back.
    std::stable_sort(enemies.begin(), enemies.end(), [](CardDriver* a, CardDriver* b) {
      return a->TargetGrid() && b->TargetGrid() && a->TargetGrid()->Row > b->TargetGrid()->Row;
    });
    for (CardDriver* enemy : enemies) {
      if (!enemy || !enemy->GetCard() || enemy->GetCard()->IsBoss() || !enemy->TargetGrid()) continue;
      auto* behind = grid->GetGrid(enemy->TargetGrid()->Row + 1, enemy->TargetGrid()->Col);
      // An enemy stays put when the cell behind is taken or does not exist. With enemies in rows 1
      // and 2 and row 3 free, the one in row 2 moves to 3 first, which empties row 2 for the
      // other.
      if (!behind || !behind->IsEmpty()) continue;
      behind->SetCard(enemy, false, true, CardGrid::PlacementType::Normal);
    }
  }
  // Stands outside the grid check, so the card dies even if there was no grid to push on.
  co_await driver->OnDeadCoroutine(nullptr);
}

}  // namespace Game::Cards::Skill
