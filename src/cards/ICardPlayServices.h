// What a card asks of the battle when it is played, leaves play or pays: the
// hand it leaves and rejoins, the deck's discard pile, and the battle manager's
// sun and its list of jobs for the next turn. All three live with the battle,
// above the cards, so each is an interface here that its battle manager
// registers as a service while it is enabled.
#pragma once
#include <functional>
#include <memory>

#include <glm/glm.hpp>

namespace Game::Cards {

class Card;
using CardPtr = std::shared_ptr<Card>;

class ICardHand {
 public:
  virtual ~ICardHand() = default;
  virtual void LeaveHand(const CardPtr& card, bool updatePos) = 0;
  // Starts the card's way into the hand and returns at once.
  virtual void StartJoinHand(const CardPtr& card) = 0;
};

class ICardDeck {
 public:
  virtual ~ICardDeck() = default;
  virtual bool HasDiscardPile() const = 0;
  virtual void PutCardIntoDiscardPile(const CardPtr& card) = 0;
  // False when the card is not in the discard pile.
  virtual bool RemoveFromDiscardPile(const CardPtr& card) = 0;
  // A looping creature coming back: its record stripped and reset for the pile.
  virtual void ResetReturnedCard(const CardPtr& card) = 0;
  // The flight of the card's picture from a world point to the discard pile.
  virtual void FlyToDiscardPile(const CardPtr& card, const glm::vec3& from, float delay) = 0;
};

class ICardBattle {
 public:
  virtual ~ICardBattle() = default;
  virtual bool IsSunCountEnough(int cost) const = 0;
  virtual void AddSunCount(int count) = 0;
  // Suns flying to the counter from a world point.
  virtual void AddSunCount(int count, const glm::vec3& from) = 0;
  // Run once when the next action phase has ended.
  virtual void AddTodoInTheNextTurnOfStart(std::function<void()> todo) = 0;
};

}  // namespace Game::Cards
