// What a card's object asks of the battle's hand, deck and sun, and of the
// interface's pile flights, when it leaves play. Those live above the cards, so
// each is a hook their owners fill in; an empty hook reads as "that manager is
// not in the scene" and the step that needs it is skipped as if it were absent.
#pragma once
#include <functional>
#include <memory>

#include <glm/glm.hpp>

namespace Game::Cards {

class Card;

struct CardPlayHooks {
  using CardPtr = std::shared_ptr<Card>;

  // Hand: whether one exists, a card leaving it, and a card joining it.
  static inline std::function<bool()> HasHandManager;
  static inline std::function<void(const CardPtr&, bool)> DepartCard;
  static inline std::function<void(const CardPtr&)> StartJoinCardCoroutine;

  // Deck: whether one exists (with its discard pile), a returning looping
  // creature stripped and reset, the discard pile taking and giving back a card.
  static inline std::function<bool()> HasDeckManager;
  static inline std::function<bool()> HasDiscardPile;
  static inline std::function<void(const CardPtr&)> ResetReturnedUnitCardState;
  static inline std::function<void(const CardPtr&)> PutCardIntoDiscardPile;
  static inline std::function<bool(const CardPtr&)> RemoveFromDiscardPile;

  // Battle manager: whether one exists, the sun test and the actions run once
  // when the next action phase has ended.
  static inline std::function<bool()> HasBattleManager;
  static inline std::function<bool(int)> IsSunCountEnough;
  static inline std::function<void(int)> AddSunCount;
  static inline std::function<void(std::function<void()>)> AddTodoInTheNextTurnOfStart;

  // The flight of a card's picture from a world point to the discard pile.
  static inline std::function<void(const CardPtr&, const glm::vec3&, float)> CardEnterDiscardPileTween;

  // The merge formula book: whether any formula involves the card type.
  static inline std::function<bool(int)> HasFormula;

  static bool Has(const std::function<bool()>& probe) { return probe && probe(); }
  static void Clear() {
    HasHandManager = nullptr;
    DepartCard = nullptr;
    StartJoinCardCoroutine = nullptr;
    HasDeckManager = nullptr;
    HasDiscardPile = nullptr;
    ResetReturnedUnitCardState = nullptr;
    PutCardIntoDiscardPile = nullptr;
    RemoveFromDiscardPile = nullptr;
    HasBattleManager = nullptr;
    IsSunCountEnough = nullptr;
    AddSunCount = nullptr;
    AddTodoInTheNextTurnOfStart = nullptr;
    CardEnterDiscardPileTween = nullptr;
    HasFormula = nullptr;
  }
};

}  // namespace Game::Cards
