// The merge formula book in use, as the cards ask it: whether a card type has
// formulas (may its card open the formula browser) and whether a card dropped
// on another merges with it. The book belongs to the run's player, above the
// cards, which registers it as a service while the player exists.
#pragma once
#include "cards/CardType.h"

namespace Game::Cards {

class Card;

class IMergeFormulaBook {
 public:
  virtual ~IMergeFormulaBook() = default;
  // At least one formula, locked or not, involves the type.
  virtual bool HasFormula(CardType type) const = 0;
  // The card on a cell (first) and the card dropped onto it (second).
  virtual bool IsMergeable(Card* onCell, Card* dropped) const = 0;
};

}  // namespace Game::Cards
