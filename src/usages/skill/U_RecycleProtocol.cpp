/*
 * Kills the cards on the board that stand at exactly 1 health, one after another, and follows each
 * death with 1 sun and a drawn card. The chosen creature only gates the play, since the sweep
 * covers the whole board.
 */
#include "usages/skill/U_RecycleProtocol.h"

#include <memory>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/DeckManager.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "engine/Transform.h"
#include "usages/skill/SkillSteps.h"

namespace Game::Cards::Usage {

namespace {

bool AtOneHealth(const CardDriver* driver) {
  return Steps::IsLive(driver) && driver->GetCard()->cardData->Health() == 1;
}

}  // namespace

bool U_RecycleProtocol::IsTargetType(Card* target) {
  return Steps::IsCreature(target) && target->cardData->Health() == 1;
}

engine::Routine U_RecycleProtocol::HandleExecute() {
  // Taken before the first await, so the played card stays alive through the kills and draws even
  // if its driver goes.
  std::shared_ptr<Card> played = driver ? driver->CardPtr() : nullptr;
  CardDriver* target = targetCardDriver.Get();
  auto* grid = Game::Scene::Battle::GridManager::Instance();
  if (!target || !target->GetCard() || !grid) co_return;
  // Refs are kept because drivers can be destroyed while a kill or a draw is awaited.
  std::vector<engine::Ref<CardDriver>> onBoard;
  for (CardDriver* each : grid->GetAllCardDrivers()) onBoard.emplace_back(each);
  for (const auto& each : onBoard) {
    CardDriver* recycled = each.Get();
    // Tested when its turn comes, not up front: a card brought down to 1 by an earlier death is
    // recycled too.
    if (!AtOneHealth(recycled)) continue;
    // The position must be read before the kill, while the driver still exists.
    const glm::vec3 at = recycled->transform().position();
    co_await Steps::Kill(recycled);
    if (auto* battle = Game::Scene::Battle::BattleManager::Instance()) battle->AddSunCount(1, at);
    if (auto* deck = Game::Scene::Battle::DeckManager::Instance()) {
      engine::Routine draw = deck->DrawCards(1, played);
      co_await draw;
    }
  }
}

}  // namespace Game::Cards::Usage
