// What the board drag asks of the layers above the cards: the cell a hovered
// object stands for (the cells belong to the battle) and whether two cards
// merge by the run's formulas (the formula registry belongs to the run's
// player). Both are filled in at start-up; an empty hook reads as "no cell" and
// "no formulas", so a drop is then never a merge by formula.
#pragma once
#include <functional>

#include "cards/ICardBoard.h"

namespace engine {
class GameObject;
}

namespace Game::Cards {

class Card;

struct CardDragHooks {
  static inline std::function<CardGrid*(engine::GameObject*)> GridOf;
  // The card on a cell (first) and the dropped card (second).
  static inline std::function<bool(Card*, Card*)> IsMergeable;

  static CardGrid* Grid(engine::GameObject* object) { return object && GridOf ? GridOf(object) : nullptr; }
  static bool Mergeable(Card* onCell, Card* dropped) { return IsMergeable && IsMergeable(onCell, dropped); }
  static void Clear() {
    GridOf = nullptr;
    IsMergeable = nullptr;
  }
};

}  // namespace Game::Cards
