// The card records of the run as the battle knows them: the run deck of the
// battle's player and, while a battle runs, the hand, the lawn and the two
// piles. Registered at start-up as the cards' record walk; it keeps no state.
#pragma once
#include "cards/ICardRecordSources.h"

namespace Game::Scene::Battle {

class BattleCardRecordSources : public Game::Cards::ICardRecordSources {
 public:
  std::vector<std::shared_ptr<Game::Cards::CardData>> AllCardRecords() const override;
  static void RegisterService();
};

}  // namespace Game::Scene::Battle
