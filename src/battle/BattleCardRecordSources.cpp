/*
 * Gathers the battle's card records into one list by walking the run deck, then the hand, the
 * lawn, the draw pile and the discard pile. A source whose owner is absent is skipped, so without
 * a battle manager the run deck alone answers. Nothing removes duplicates: a record reachable from
 * two places is listed twice, and callers share the records themselves, not copies.
 */
#include "battle/BattleCardRecordSources.h"

#include "battle/BattleManager.h"
#include "battle/CardInventory.h"
#include "battle/CardPileDisplayer.h"
#include "battle/DeckManager.h"
#include "battle/HandManager.h"
#include "battle/IBattlePlayer.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "framework/Service.h"

namespace Game::Scene::Battle {

namespace {

void AddCards(std::vector<std::shared_ptr<Game::Cards::CardData>>& into, const std::vector<std::shared_ptr<Game::Cards::Card>>& cards) {
  for (const auto& card : cards)
    if (card && card->cardData) into.push_back(card->cardData);
}

}  // namespace

std::vector<std::shared_ptr<Game::Cards::CardData>> BattleCardRecordSources::AllCardRecords() const {
  std::vector<std::shared_ptr<Game::Cards::CardData>> records;
  if (auto* player = Quillmoor::Service<IBattlePlayer>::Get())
    if (auto* deck = player->GetPlayerCardInventory())
      for (const auto& record : deck->CardList)
        if (record) records.push_back(record);
  auto* battle = BattleManager::Instance();
  if (!battle) return records;
  DeckManager* deck = battle->DeckMgr;
  if (deck && deck->handManager) AddCards(records, deck->handManager->GetAllHandsCard());
  if (GridManager* grid = battle->gridManager ? battle->gridManager : GridManager::Instance())
    for (auto* driver : grid->GetAllCardDrivers())
      if (driver && driver->GetCard() && driver->GetCard()->cardData) records.push_back(driver->GetCard()->cardData);
  // Checked only now because the lawn does not depend on the deck manager; returning earlier would
  // lose its records.
  if (!deck) return records;
  if (deck->drawPile) AddCards(records, deck->drawPile->GetCards());
  if (deck->discardPile) AddCards(records, deck->discardPile->GetCards());
  return records;
}

void BattleCardRecordSources::RegisterService() {
  // A static local outlives this call, so the registered pointer stays valid.
  static BattleCardRecordSources sources;
  Quillmoor::Service<Game::Cards::ICardRecordSources>::Register(&sources);
}

}  // namespace Game::Scene::Battle
