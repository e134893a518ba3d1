// One battle pile, the draw pile or the discard pile: a stack over a list of
// battle cards whose last element is the top. It fills in batches so a big deck
// does not cost one long frame, and opens the card list view on click.
#pragma once
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace Game::Cards {
class Card;
}

namespace Game::Scene::Battle {

class CardPileDisplayer : public engine::Behaviour {
 public:
  using CardPtr = std::shared_ptr<Game::Cards::Card>;

  int CardsCount() const { return static_cast<int>(_cards.size()); }
  bool IsEmpty() const { return _cards.empty(); }
  // A copy, bottom first.
  std::vector<CardPtr> GetCards() const { return _cards; }
  void PushCardFromBottom(CardPtr card);
  CardPtr PopCard();
  bool RemoveCard(const CardPtr& card);
  void Clear() { _cards.clear(); }
  void InitPile(const std::vector<CardPtr>* source);
  void InitPile(const std::vector<CardPtr>& source) { InitPile(&source); }
  engine::Routine InitPileAsync(std::vector<CardPtr> source, int batchSizePerFrame);

  void DisplayCardsUI();
  // The view's default order: draw order for the draw pile with CompoundX, else by card type.
  std::vector<CardPtr> DefaultDisplayOrder(const std::vector<CardPtr>& cards) const;

 private:
  std::vector<CardPtr> _cards;
};

}  // namespace Game::Scene::Battle
