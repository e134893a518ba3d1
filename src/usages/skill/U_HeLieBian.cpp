/*
 * Adds the current sun count to itself, whichever cell is chosen.
 */
#include "usages/skill/U_HeLieBian.h"

#include "battle/BattleManager.h"

namespace Game::Cards::Usage {

bool U_HeLieBian::IsTargetGrid(CardGrid* grid) { return grid != nullptr; }

engine::Routine U_HeLieBian::HandleExecute() {
  auto* battle = Game::Scene::Battle::BattleManager::Instance();
  if (!battle) co_return;
  const int left = battle->GetSunCount();
  // With 7 sun left, 7 more are added; a count of zero adds nothing.
  if (left > 0) battle->AddSunCount(left);
  co_await engine::WaitSeconds{0.2f};
}

}  // namespace Game::Cards::Usage
