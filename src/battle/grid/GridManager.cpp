/*
 * Builds the battle's cells as one flat list, row after row, and turns row and column questions
 * into an index into it. Init has the cells made first, which also sets the two sizes, then
 * assigns their types in passes where a later pass overrides an earlier one. The width is the
 * stride of the list, so it has to match the width the cells were made with. Card queries walk the
 * same list and filter the drivers standing on it.
 */
#include "battle/grid/GridManager.h"

#include "battle/BattleEnvironmentSO.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ResetList.h"
#include "engine/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "framework/Service.h"

namespace Game::Scene::Battle {

engine::Transform* GridManager::root() { return root_ ? &root_->transform() : &transform(); }

void GridManager::OnEnable() { Quillmoor::Service<Game::Cards::ICardBoard>::Register(this); }
void GridManager::OnDisable() { Quillmoor::Service<Game::Cards::ICardBoard>::Unregister(this); }

CardGrid* GridManager::GridOf(engine::GameObject& object) const { return object.GetComponent<CardGrid>(); }

// A null root leaves the earlier one in place. Cells are parented to the root while they are made,
// so set it before Init.
void GridManager::SetStartRoot(engine::Transform* newRoot) {
  if (!newRoot) {
    engine::Log::Info("root is null");
    return;
  }
  root_ = newRoot->gameObject();
}

void GridManager::Init(const BattleEnvironmentSO& so) {
  grids = GenerateGrid(so.RowCount, so.ColCount);
  // Authored rows and cells outside the lawn are skipped, so a typo cannot
  // reach another row's cell through the flat index.
  auto warnOutside = [&](const std::string& what) {
    engine::Log::Warning("[GridManager] " + so.name + ": " + what + " lies outside the " +
                         std::to_string(length_) + "x" + std::to_string(width_) + " grid; skipped");
  };
  for (int row : so.PlantableRowList) {
    if (row < 0 || row >= length_) { warnOutside("plantable row " + std::to_string(row)); continue; }
    for (int col = 0; col < width_; ++col) At(row, col)->gridType = Game::Cards::GridType::lawn;
  }
  // Water only raises a flag and leaves gridType alone: a water row absent from the plantable list
  // stays UnPlantable unless a later pass changes it.
  for (int row : so.WaterRowList) {
    if (row < 0 || row >= length_) { warnOutside("water row " + std::to_string(row)); continue; }
    for (int col = 0; col < width_; ++col) At(row, col)->IsWaterEffectEnabled = true;
  }
  for (const GridSet& set : so.specialGridList) {
    CardGrid* grid = GetGrid(set.row, set.col);
    if (!grid) { warnOutside("cell " + std::to_string(set.row) + "," + std::to_string(set.col)); continue; }
    grid->gridType = set.type;
  }
  // Runs last, so the entry row wins over plantable rows and special cells: with 5 rows, all of
  // row 4 becomes EnemyEntry.
  if (length_ > 0)
    for (int col = 0; col < width_; ++col) At(length_ - 1, col)->gridType = Game::Cards::GridType::EnemyEntry;
}

std::vector<engine::Ref<CardGrid>> GridManager::GenerateGrid(int maxRow, int maxCol) {
  std::vector<engine::Ref<CardGrid>> made;
  const engine::Template* cell = engine::Templates::Load(cellTemplate);
  if (!cell) {
    engine::Log::Error("[GridManager] No cell template " + cellTemplate + "; the grid stays empty");
    // With zero sizes GetGrid answers null and the row and column loops do nothing.
    width_ = length_ = 0;
    return made;
  }
  engine::Transform* parent = root();
  for (int row = 0; row < maxRow; ++row)
    for (int col = 0; col < maxCol; ++col) {
      engine::GameObject* object = engine::Instantiate(*cell, parent);
      // The root is the corner of the grid, so half a cell is added to reach the centre: with 1 by
      // 1 cells, row 2 and column 3 give x 3.5 and z 2.5.
      object->transform().SetLocalPosition(glm::vec3(gridWidth * (col + 0.5f), 0.0f, gridLength * (row + 0.5f)));
      object->SetName("Grid_" + std::to_string(row) + "_" + std::to_string(col));
      auto* grid = object->GetComponent<CardGrid>();
      if (!grid) grid = object->AddComponent<CardGrid>();
      grid->gridType = Game::Cards::GridType::UnPlantable;
      grid->Row = row;
      grid->Col = col;
      auto* collider = object->GetComponent<engine::BoxCollider>();
      if (!collider) collider = object->AddComponent<engine::BoxCollider>();
      collider->size = glm::vec3(gridWidth, 0.01f, gridLength);
      made.emplace_back(grid);
    }
  width_ = maxCol;
  length_ = maxRow;
  return made;
}

CardGrid* GridManager::At(int row, int col) const {
  // Only the flat index is checked: with width 9, row 1 and column 9 give 18, the first cell of
  // row 2. Callers have to check the column themselves.
  const size_t index = static_cast<size_t>(row * width_ + col);
  return index < grids.size() ? grids[index].Get() : nullptr;
}

CardGrid* GridManager::GetGrid(int row, int col) const {
  if (row < 0 || col < 0 || row >= length_ || col >= width_) return nullptr;
  return At(row, col);
}

bool GridManager::TryGetGrid(int row, int col, CardGrid*& grid) const {
  // Computed in 64 bits so that large arguments cannot overflow int. The output is written on
  // failure too, as null.
  const long long index = static_cast<long long>(row) * width_ + col;
  grid = index >= 0 && index < static_cast<long long>(grids.size()) ? grids[static_cast<size_t>(index)].Get() : nullptr;
  return grid != nullptr;
}

CardGrid* GridManager::GetNearGrid(CardGrid* source, GridDir direction) const {
  if (!source) return nullptr;
  switch (direction) {
    case GridDir::up: return GetGrid(source->Row + 1, source->Col);
    case GridDir::down: return GetGrid(source->Row - 1, source->Col);
    case GridDir::left: return GetGrid(source->Row, source->Col - 1);
    case GridDir::right: return GetGrid(source->Row, source->Col + 1);
  }
  return nullptr;
}

std::vector<GridManager::CardDriver*> GridManager::Collect(Side side) const {
  std::vector<CardDriver*> found;
  for (const auto& grid : grids) {
    CardDriver* driver = grid ? grid->GetCardDriver() : nullptr;
    if (!driver || driver->IsDead() || !driver->GetCard()) continue;
    const bool enemy = driver->GetCard()->cardData->IsEnemy;
    // For Friend the left comparison is false, so a card passes when enemy is false too; Any skips
    // the test.
    if (side == Side::Any || (side == Side::Enemy) == enemy) found.push_back(driver);
  }
  return found;
}

std::vector<GridManager::CardDriver*> GridManager::GetAllFriendCardDriver() const { return Collect(Side::Friend); }
std::vector<GridManager::CardDriver*> GridManager::GetAllEnemyCardDriver() const { return Collect(Side::Enemy); }
std::vector<GridManager::CardDriver*> GridManager::GetAllCardDrivers() const { return Collect(Side::Any); }

// Walks the cells directly instead of using Collect, so dead drivers and drivers without a card
// are destroyed as well.
void GridManager::CleanAllCards() {
  for (const auto& grid : grids)
    if (CardDriver* driver = grid ? grid->GetCardDriver() : nullptr) engine::Destroy(driver->gameObject());
}

const GridCover* GridManager::GetCoverData(GridCoverType type) {
  // A failed load leaves the pointer empty, so the next call tries again. The address returned
  // points into the shared table and is good only while that table lives.
  if (!gridCoverSO) gridCoverSO = GridCoverSO::Load();
  if (!gridCoverSO) return nullptr;
  auto found = gridCoverSO->gridCovers.find(type);
  return found == gridCoverSO->gridCovers.end() ? nullptr : &found->second;
}

// The cover table loads again on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { GridManager::gridCoverSO.reset(); });

}  // namespace Game::Scene::Battle
