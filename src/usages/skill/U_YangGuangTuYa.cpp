/*
 * Lowers the sun cost of the cards in the hand, then ends the player's turn one frame later. Any
 * cell can be chosen, and the effect is the same for all.
 */
#include "usages/skill/U_YangGuangTuYa.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/HandManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "framework/GameManager.h"

namespace Game::Cards::Usage {

bool U_YangGuangTuYa::IsTargetGrid(CardGrid* grid) { return grid != nullptr; }

engine::Routine U_YangGuangTuYa::HandleExecute() {
  if (auto* hand = Game::Scene::Battle::HandManager::Instance()) {
    const int reduce = CostReduce();
    // The cut is written to each card's own data and stops at 0: with a reduction of 2, a cost of
    // 3 becomes 1 and a cost of 1 becomes 0.
    for (const auto& held : hand->GetAllHandsCard())
      if (held && held->cardData) held->cardData->SunCost = std::max(held->cardData->SunCost - reduce, 0);
    hand->UpdateOutLine();
  }
  // The turn ends on the next frame, once the base has given the input back.
  if (auto* host = Quillmoor::GameManager::Instance())
    host->WaitToNextFrame([] {
      if (auto* battle = Game::Scene::Battle::BattleManager::Instance()) battle->EndMyTurnForce();
    });
  co_return;
}

}  // namespace Game::Cards::Usage
