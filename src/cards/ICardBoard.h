// The battle's lawn as the card code sees it. The cells and their manager live
// with the battle, above the cards, so the driver, the factory, the buffs and
// the lawn walks reach them through this interface, which the battle's grid
// manager registers as a service while it is enabled. Cells are handed around
// as opaque pointers; only the battle looks inside.
#pragma once
#include <vector>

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

  // The cell, or none outside the lawn.
  virtual CardGrid* GetGrid(int row, int col) const = 0;
  // Number of rows (the last one is where enemies enter).
  virtual int Length() const = 0;
  virtual int Row(const CardGrid& grid) const = 0;
  virtual int Col(const CardGrid& grid) const = 0;
  // The cell an object of the lawn stands for (a hovered collider), or none.
  virtual CardGrid* GridOf(engine::GameObject& object) const = 0;
  virtual CardDriver* GetCardDriver(const CardGrid& grid) const = 0;
  // Every live card standing on a cell.
  virtual std::vector<CardDriver*> GetAllCardDrivers() const = 0;
  // Starts the cell's placing routine and returns at once.
  virtual void SetCard(CardGrid& grid, CardDriver* driver, bool IsImmediately, bool triggerOnCardDisplayEvent,
                       Events::GameEvent::OnCardDisplayPlacementType placementType) = 0;
  virtual void RemoveCard(CardGrid& grid) = 0;
};

}  // namespace Game::Cards
