// The lawn of the battle: builds the cells from the battle's environment when the
// ground is made and answers every cell lookup of the battle, the skills, the
// usages and the items. Rows run from the player's side (row 0) to the enemies'
// entry row (the last one) along world z; columns along world x. `grids` holds
// the cells row by row, and other code relies on that order. While enabled it
// is the board the card code sees (ICardBoard).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/grid/CardGrid.h"
#include "battle/grid/GridCoverSO.h"
#include "cards/ICardBoard.h"
#include "framework/BaseMonoManager.h"

namespace engine {
class GameObject;
}

namespace Game::Scene::Battle {

class BattleEnvironmentSO;

class GridManager : public Quillmoor::BaseMonoManager<GridManager>, public Game::Cards::ICardBoard {
 public:
  using CardDriver = Game::Cards::CardDriver;
  static constexpr const char* DefaultCellTemplate = "Battle/Grid";

  enum class GridDir : int { up = 0, down = 1, left = 2, right = 3 };

  std::string cellTemplate = DefaultCellTemplate;
  float gridWidth = 1.0f;
  float gridLength = 1.0f;
  std::vector<engine::Ref<CardGrid>> grids;
  static inline std::shared_ptr<GridCoverSO> gridCoverSO;

  int ExecutionOrder() const override { return 0; }
  // The cards' board service while enabled.
  void OnEnable() override;
  void OnDisable() override;

  int Width() const { return width_; }
  void SetWidth(int value) { width_ = value; }
  int Length() const override { return length_; }
  void SetLength(int value) { length_ = value; }
  // The corner the cells start from; this object's own until one is set.
  engine::Transform* root();

  void SetStartRoot(engine::Transform* newRoot);
  void Init(const BattleEnvironmentSO& so);
  std::vector<engine::Ref<CardGrid>> GenerateGrid(int maxRow, int maxCol);

  CardGrid* GetGrid(int row, int col) const override;
  // Checks only the flat index, so a column past the edge gives a cell of the next row.
  bool TryGetGrid(int row, int col, CardGrid*& grid) const;
  CardGrid* GetNearGrid(CardGrid* source, GridDir direction) const;
  std::vector<CardDriver*> GetAllFriendCardDriver() const;
  std::vector<CardDriver*> GetAllEnemyCardDriver() const;
  std::vector<CardDriver*> GetAllCardDrivers() const override;
  void CleanAllCards();

  int Row(const CardGrid& grid) const override { return grid.Row; }
  int Col(const CardGrid& grid) const override { return grid.Col; }
  CardGrid* GridOf(engine::GameObject& object) const override;
  CardDriver* GetCardDriver(const CardGrid& grid) const override { return grid.GetCardDriver(); }
  void SetCard(CardGrid& grid, CardDriver* driver, bool IsImmediately, bool triggerOnCardDisplayEvent,
               Events::GameEvent::OnCardDisplayPlacementType placementType) override {
    grid.SetCard(driver, IsImmediately, triggerOnCardDisplayEvent, placementType);
  }
  void RemoveCard(CardGrid& grid) override { grid.RemoveCard(); }

  // Loads the cover table on first use.
  static const GridCover* GetCoverData(GridCoverType type);

 private:
  enum class Side { Any, Friend, Enemy };
  std::vector<CardDriver*> Collect(Side side) const;
  CardGrid* At(int row, int col) const;

  int width_ = 0;
  int length_ = 0;
  engine::Ref<engine::GameObject> root_;
};

}  // namespace Game::Scene::Battle
