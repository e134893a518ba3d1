// The overworld map: a start layer, the generated rows and a boss layer, built
// from a size and a seed by random walks over a grid and typed by the room
// table. Generation draws from the shared generator in a fixed order (one draw
// per walk step, one per shuffle step), so a saved (size, seed) pair rebuilds
// the same map and the save needs only the node states on top.
#pragma once
#include <memory>
#include <vector>

#include "run/overworld/ManualMapDefinition.h"
#include "run/overworld/MapLayer.h"
#include "run/overworld/MapNodeTypeMgr.h"
#include "run/overworld/MapSaveData.h"

namespace Game::Scene::OverWorld {

class Map {
 public:
  using RoomTable = MapNodeTypeMgr::RoomTable;

  Map(int maxLayerCount, int maxNodeCountPerLayer, int seed, RoomTable roomConfigs);
  // Generates the saved size and seed again and applies the node states.
  Map(const MapSaveData& data, RoomTable roomConfigs);
  // A hand-made map with the authored kinds. Throws std::invalid_argument
  // without a definition and ManualMapError for an invalid one.
  Map(const ManualMapDefinition* manualDefinition, int seed);
  Map(const Map&) = delete;
  Map& operator=(const Map&) = delete;

  int seed() const { return seed_; }
  int MaxLayerCount() const { return maxLayerCount_; }
  int RandomWalkStartCount() const { return randomWalkStartCount_; }
  int MaxNodeCountPerLayer() const { return maxNodeCountPerLayer_; }
  int LayerCount() const { return static_cast<int>(layerList_.size()); }

  MapNode* GetStartNode() const;
  const std::vector<std::unique_ptr<MapLayer>>& GetLayerList() const { return layerList_; }
  // None outside the list.
  MapLayer* GetLayer(int index) const;
  MapSaveData ToSaveData() const;

 private:
  using Grid = MapNodeTypeMgr::Grid;

  void GenerateMap(int maxLayerCount, int maxNodeCountPerLayer, int seed);
  Grid GetRandomWalkNodes();
  int GetNextIndex(const Grid& grid, int column, int row) const;
  void InitMapLayers(Grid& grid);
  void GenerateMapFromManual(const ManualMapDefinition& definition, int seed);
  Grid BuildManualGrid(const ManualMapDefinition& definition) const;

  int seed_ = 0;
  std::vector<std::unique_ptr<MapLayer>> layerList_;
  int maxLayerCount_ = 0;
  int randomWalkStartCount_ = 0;
  int maxNodeCountPerLayer_ = 0;
  RoomTable roomConfigs_;
};

}  // namespace Game::Scene::OverWorld
