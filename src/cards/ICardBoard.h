// The battle's lawn as the card code sees it. The cells and their manager live
// with the battle, above the cards, so the driver, the factory and the lawn
// walks reach them through this interface, which the battle registers at
// start-up. Cells are handed around as opaque pointers; only the battle looks inside.
#pragma once
#include "framework/event/OnCardDisplayPlacementType.h"

namespace engine {
class GameObject;
}

namespace Game::Scene::Battle {
class CardGrid;
}

namespace Game::Cards {

class CardDriver;
using Game::Scene::Battle::CardGrid;

class ICardBoard {
 public:
  virtual ~ICardBoard() = default;

  // The registered board, or none before the battle has registered one.
  static ICardBoard* Current() { return current_; }
  static void SetCurrent(ICardBoard* board) { current_ = board; }

  // Whether a grid manager exists in the scene now.
  virtual bool HasGridManager() const = 0;
  // The cell, or none outside the lawn or without a grid manager.
  virtual CardGrid* GetGrid(int row, int col) const = 0;
  // Number of rows (the last one is where enemies enter); 0 without a grid manager.
  virtual int Length() const = 0;
  virtual int Row(const CardGrid& grid) const = 0;
  virtual int Col(const CardGrid& grid) const = 0;
  // The cell an object of the lawn stands for (a hovered collider), or none.
  virtual CardGrid* GridOf(engine::GameObject& object) const = 0;
  virtual CardDriver* GetCardDriver(const CardGrid& grid) const = 0;
  // Starts the cell's placing routine and returns at once.
  virtual void SetCard(CardGrid& grid, CardDriver* driver, bool IsImmediately, bool triggerOnCardDisplayEvent,
                       Events::GameEvent::OnCardDisplayPlacementType placementType) = 0;
  virtual void RemoveCard(CardGrid& grid) = 0;

 private:
  static inline ICardBoard* current_ = nullptr;
};

}  // namespace Game::Cards
