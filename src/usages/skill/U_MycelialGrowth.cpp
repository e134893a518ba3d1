/*
 * Creates the shrooms one at a time and waits for each to join the hand before making the next;
 * the chosen cell plays no part.
 */
#include "usages/skill/U_MycelialGrowth.h"

#include "battle/HandManager.h"
#include "cards/CardFactory.h"

namespace Game::Cards::Usage {

bool U_MycelialGrowth::IsTargetGrid(CardGrid* grid) { return grid != nullptr; }

engine::Routine U_MycelialGrowth::HandleExecute() {
  for (int i = 0; i < ShroomCount; ++i) {
    auto* hand = Game::Scene::Battle::HandManager::Instance();
    std::shared_ptr<Card> shroom = CardFactory::CreateCard(CardType::SmallShroom);
    // Stopping here keeps any shroom that has already joined.
    if (!hand || !shroom) co_return;
    engine::Routine join = hand->JoinCardCoroutine(shroom);
    co_await join;
  }
}

}  // namespace Game::Cards::Usage
