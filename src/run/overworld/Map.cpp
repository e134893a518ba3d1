/*
 * Builds the overworld map from a size and seed, from saved data, or from a hand-made definition.
 * Each path fills a grid of nodes with their edges, hands it to InitMapLayers, which wraps it
 * between a start and a boss layer, and finally visits the start node. The size fields must be set
 * before the grid is built, because both the grid and the single-node layers read them. Saving
 * records the size, the seed and the state of each node.
 */
#include "run/overworld/Map.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Random.h"

namespace Game::Scene::OverWorld {

Map::Map(int maxLayerCount, int maxNodeCountPerLayer, int seed, RoomTable roomConfigs)
    : roomConfigs_(std::move(roomConfigs)) {
  GenerateMap(maxLayerCount, maxNodeCountPerLayer, seed);
}

// The rebuilt map has its start node visited before the saved states are applied. A state that
// matches no node is skipped.
Map::Map(const MapSaveData& data, RoomTable roomConfigs) : roomConfigs_(std::move(roomConfigs)) {
  GenerateMap(data.size.x, data.size.y, data.seed);
  for (const NodeState& state : data.nodeStates) {
    MapLayer* layer = GetLayer(state.layerIndex);
    MapNode* node = layer ? layer->GetNodeByNodeIndex(state.nodeIndex) : nullptr;
    if (!node) continue;
    node->SetIsPassed(state.isPassed);
    // A visited node goes through Visit, and its saved selectable flag is not applied.
    if (state.isVisited) node->Visit();
    else node->SetIsSelectable(state.isSelectable);
  }
}

Map::Map(const ManualMapDefinition* manualDefinition, int seed) {
  if (!manualDefinition) throw std::invalid_argument("manualDefinition");
  GenerateMapFromManual(*manualDefinition, seed);
}

// Validation comes first because the grid code then dereferences the optional lists and indexes
// with their values unchecked. The authored kinds are kept, so ReType is not called.
void Map::GenerateMapFromManual(const ManualMapDefinition& definition, int seed) {
  std::string error;
  if (!definition.Validate(error)) throw ManualMapError("手动地图配置无效: " + error);
  seed_ = seed;
  engine::Random::InitState(seed);
  maxLayerCount_ = definition.maxLayerCount;
  maxNodeCountPerLayer_ = definition.maxNodeCountPerLayer;
  randomWalkStartCount_ = maxNodeCountPerLayer_ + 1;
  Grid grid = BuildManualGrid(definition);
  InitMapLayers(grid);
  GetStartNode()->Visit();
}

Map::Grid Map::BuildManualGrid(const ManualMapDefinition& definition) const {
  Grid grid(static_cast<size_t>(maxLayerCount_));
  for (auto& row : grid) row.resize(static_cast<size_t>(maxNodeCountPerLayer_));
  for (size_t i = 0; i < definition.layers->size(); ++i)
    for (const ManualMapNodeEntry& entry : *(*definition.layers)[i].nodes) {
      // An authored node left at UnInit becomes a Fight node, since no later step on this path
      // assigns a kind.
      const MapNodeType type = entry.nodeType == MapNodeType::UnInit ? MapNodeType::Fight : entry.nodeType;
      grid[i][static_cast<size_t>(entry.nodeIndex)] =
          std::make_unique<MapNode>(type, static_cast<int>(i) + 1, entry.nodeIndex);
    }
  for (const ManualMapEdge& edge : *definition.edges) {
    MapNode* from = grid[static_cast<size_t>(edge.fromLayerIndex)][static_cast<size_t>(edge.fromNodeIndex)].get();
    MapNode* to = grid[static_cast<size_t>(edge.fromLayerIndex + 1)][static_cast<size_t>(edge.toNodeIndex)].get();
    from->ConnectNextNode(to);
  }
  return grid;
}

// Sizes are clamped to at least 0 rows and 1 column, and the clamped values are what gets saved.
// Seeding must precede the walks, and ReType must run while the grid still owns the nodes.
void Map::GenerateMap(int maxLayerCount, int maxNodeCountPerLayer, int seed) {
  seed_ = seed;
  engine::Random::InitState(seed);
  maxLayerCount_ = std::max(0, maxLayerCount);
  maxNodeCountPerLayer_ = std::max(1, maxNodeCountPerLayer);
  randomWalkStartCount_ = maxNodeCountPerLayer_ + 1;
  Grid grid = GetRandomWalkNodes();
  MapNodeTypeMgr().ReType(grid, roomConfigs_);
  InitMapLayers(grid);
  GetStartNode()->Visit();
}

// Sends width + 1 walks from the first row to the last, 8 for a width of 7. Walks that reach the
// same cell share its node, which makes paths merge and branch. Each walk passes through every
// row, so no row is left empty.
Map::Grid Map::GetRandomWalkNodes() {
  Grid grid(static_cast<size_t>(maxLayerCount_));
  for (auto& row : grid) row.resize(static_cast<size_t>(maxNodeCountPerLayer_));
  for (int walk = 0; walk < randomWalkStartCount_; ++walk) {
    // Every walk starts from the middle, but the first step may already move sideways: with width
    // 7 the first row uses columns 2 to 4.
    int column = maxNodeCountPerLayer_ / 2;
    MapNode* current = nullptr;
    for (int row = 0; row < maxLayerCount_; ++row) {
      column = GetNextIndex(grid, column, row);
      auto& cell = grid[static_cast<size_t>(row)][static_cast<size_t>(column)];
      if (!cell) cell = std::make_unique<MapNode>(MapNodeType::UnInit, row + 1, column);
      if (current) current->ConnectNextNode(cell.get());
      current = cell.get();
    }
  }
  return grid;
}

// Picks among straight on, left and right, without leaving the grid. Straight on is never removed,
// so there is always at least one candidate. The order of the candidates matters: changing it
// would make the same seed give a different map.
int Map::GetNextIndex(const Grid& grid, int column, int row) const {
  const int width = maxNodeCountPerLayer_;
  int candidates[3];
  int count = 0;
  candidates[count++] = column;
  if (column > 0) candidates[count++] = column - 1;
  if (column < width - 1) candidates[count++] = column + 1;
  const auto remove = [&](int value) {
    int* end = std::remove(candidates, candidates + count, value);
    count = static_cast<int>(end - candidates);
  };
  if (row > 0) {
    // For example, at column 3, if the node at column 2 of the previous row already leads to
    // column 3, stepping to column 2 would cross that edge and is ruled out.
    const auto& previous = grid[static_cast<size_t>(row - 1)];
    // A step sideways must not cross an edge the neighbour on that side already drew towards us.
    if (column > 0)
      if (const MapNode* left = previous[static_cast<size_t>(column - 1)].get())
        if (std::any_of(left->nextNodes().begin(), left->nextNodes().end(),
                        [&](const MapNode* next) { return next->NodeIndex() > left->NodeIndex(); }))
          remove(column - 1);
    if (column < width - 1)
      if (const MapNode* right = previous[static_cast<size_t>(column + 1)].get())
        if (std::any_of(right->nextNodes().begin(), right->nextNodes().end(),
                        [&](const MapNode* next) { return next->NodeIndex() < right->NodeIndex(); }))
          remove(column + 1);
  }
  return candidates[engine::Random::Range(0, count)];
}

// Moves the nodes out of the grid, leaving its cells empty. The node addresses do not change, so
// edges made earlier stay valid. Scanning each row from left to right gives the ascending column
// order.
void Map::InitMapLayers(Grid& grid) {
  layerList_.push_back(std::make_unique<MapLayer>(MapNodeType::Start, *this));
  for (auto& row : grid) {
    std::vector<std::unique_ptr<MapNode>> nodes;
    for (auto& cell : row)
      if (cell) nodes.push_back(std::move(cell));
    layerList_.push_back(std::make_unique<MapLayer>(std::move(nodes)));
  }
  // The layer takes its index from the current layer count, so it has to be created after the
  // rows: with 3 rows the boss gets index 4.
  layerList_.push_back(std::make_unique<MapLayer>(MapNodeType::Boss, *this));
  layerList_[0]->FullConnect(*layerList_[1]);
  // With no rows the start was already joined to the boss above, and this check avoids joining
  // them a second time.
  if (layerList_.size() > 2) layerList_[layerList_.size() - 2]->FullConnect(*layerList_.back());
}

MapNode* Map::GetStartNode() const { return layerList_.empty() ? nullptr : layerList_[0]->GetNode(0); }

MapLayer* Map::GetLayer(int index) const {
  return index >= 0 && index < LayerCount() ? layerList_[static_cast<size_t>(index)].get() : nullptr;
}

MapSaveData Map::ToSaveData() const {
  MapSaveData data;
  data.size = {maxLayerCount_, maxNodeCountPerLayer_};
  data.seed = seed_;
  for (const auto& layer : layerList_)
    for (const auto& node : layer->nodes)
      data.nodeStates.push_back(
          {node->LayerIndex(), node->NodeIndex(), node->IsVisited(), node->IsSelectable(), node->IsPassed()});
  return data;
}

}  // namespace Game::Scene::OverWorld
