// Where the run's card records are while the player holds them: the run deck
// and, during a battle, the hand, the lawn and the two piles. The deck belongs to
// the run and the others to the battle, both above the cards, so the run-wide
// stat changes of items walk them through this service, which the battle
// registers at start-up.
#pragma once
#include <memory>
#include <vector>

namespace Game::Cards {

class CardData;

class ICardRecordSources {
 public:
  virtual ~ICardRecordSources() = default;
  // Deck, hand, lawn, draw pile, discard pile, in that order; a source that is
  // missing is skipped. A record reachable from two sources appears twice.
  virtual std::vector<std::shared_ptr<CardData>> AllCardRecords() const = 0;
};

}  // namespace Game::Cards
