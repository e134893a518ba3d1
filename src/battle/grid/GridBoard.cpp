/*
 * Answers the card code's questions about cells by forwarding them to the current GridManager or
 * to the cell itself. The adapter has no state and looks the manager up on each call, so one
 * object serves successive boards and the time between them.
 */
#include "battle/grid/GridBoard.h"

#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/ICardBoard.h"
#include "engine/GameObject.h"

namespace Game::Scene::Battle {
namespace {

class SceneGridBoard : public Game::Cards::ICardBoard {
 public:
  bool HasGridManager() const override { return GridManager::Instance() != nullptr; }
  CardGrid* GetGrid(int row, int col) const override {
    GridManager* manager = GridManager::Instance();
    return manager ? manager->GetGrid(row, col) : nullptr;
  }
  // Without a manager the length is 0, so a loop bounded by it does not run.
  int Length() const override {
    GridManager* manager = GridManager::Instance();
    return manager ? manager->Length() : 0;
  }
  int Row(const CardGrid& grid) const override { return grid.Row; }
  int Col(const CardGrid& grid) const override { return grid.Col; }
  CardGrid* GridOf(engine::GameObject& object) const override { return object.GetComponent<CardGrid>(); }
  Game::Cards::CardDriver* GetCardDriver(const CardGrid& grid) const override { return grid.GetCardDriver(); }
  void SetCard(CardGrid& grid, Game::Cards::CardDriver* driver, bool IsImmediately, bool triggerOnCardDisplayEvent,
               Events::GameEvent::OnCardDisplayPlacementType placementType) override {
    grid.SetCard(driver, IsImmediately, triggerOnCardDisplayEvent, placementType);
  }
  void RemoveCard(CardGrid& grid) override { grid.RemoveCard(); }
};

}  // namespace

void GridBoard::Register() {
  // Static because only its address is handed over, which must stay valid after Register returns;
  // registering again passes the same object.
  static SceneGridBoard board;
  Game::Cards::ICardBoard::SetCurrent(&board);
}

}  // namespace Game::Scene::Battle
