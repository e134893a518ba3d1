// What the board drag asks of the run above the cards: whether two cards merge
// by the run's formulas (the formula registry belongs to the run's player).
// Filled in at start-up; an empty hook reads as "no formulas", so a drop is
// then never a merge by formula.
#pragma once
#include <functional>

namespace Game::Cards {

class Card;

struct CardDragHooks {
  // The card on a cell (first) and the dropped card (second).
  static inline std::function<bool(Card*, Card*)> IsMergeable;

  static bool Mergeable(Card* onCell, Card* dropped) { return IsMergeable && IsMergeable(onCell, dropped); }
  static void Clear() { IsMergeable = nullptr; }
};

}  // namespace Game::Cards
