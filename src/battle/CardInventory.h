// The run's deck: the ordered card records the player owns between battles.
// Battles work on clones of it, so nothing done in battle reaches the deck; the
// views and selections of the other scenes work on the records themselves.
#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Game::Cards {
class Card;
class CardConfig;
class CardData;
}  // namespace Game::Cards

namespace Game::Scene::Battle {

class CardInventory {
 public:
  using CardDataPtr = std::shared_ptr<Game::Cards::CardData>;
  using Records = std::vector<CardDataPtr>;
  using ChangeListener = std::function<void(const Records&)>;

  // The deck, in its order.
  Records CardList;

  // Listeners of every change; an id is returned for removal.
  int AddInventoryChangeListener(ChangeListener listener);
  void RemoveInventoryChangeListener(int id);

  void Init(std::vector<CardDataPtr> cards);
  void AddCard(CardDataPtr data);
  void AddCard(const Game::Cards::CardConfig* config);
  void RemoveCard(const CardDataPtr& card);
  // By identity, never by equal content.
  void RemoveCardsByReference(const std::vector<CardDataPtr>& cards);
  // Tells the listeners after records of the deck were changed in place.
  void NotifyInventoryChange() { RaiseChange(); }

  // Battle cards over clones of the records.
  std::vector<std::shared_ptr<Game::Cards::Card>> GetCardClone() const;
  // Cards over the records themselves: changing their data changes the deck.
  std::vector<std::shared_ptr<Game::Cards::Card>> GetCard() const;

 private:
  void RaiseChange();
  std::vector<std::pair<int, ChangeListener>> onInventoryChange_;
  int nextListenerId_ = 0;
};

}  // namespace Game::Scene::Battle
