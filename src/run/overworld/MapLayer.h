// One layer (row) of the overworld map: its nodes in ascending column order. The
// start and boss layers hold one node each, in the middle column.
#pragma once
#include <memory>
#include <vector>

#include "run/overworld/MapNode.h"

namespace Game::Scene::OverWorld {

class Map;

class MapLayer {
 public:
  std::vector<std::unique_ptr<MapNode>> nodes;

  // Takes the nodes and becomes their layer.
  explicit MapLayer(std::vector<std::unique_ptr<MapNode>> layerNodes);
  // One node of the type, in the middle column, at the layer's place in the map.
  MapLayer(MapNodeType type, const Map& map);
  MapLayer(const MapLayer&) = delete;
  MapLayer& operator=(const MapLayer&) = delete;

  int NodeCount() const { return static_cast<int>(nodes.size()); }
  // By list position; none outside the list.
  MapNode* GetNode(int index) const;
  // The first node of that column, or none.
  MapNode* GetNodeByNodeIndex(int column) const;
  // The node chosen: visited; every other node of the layer passed.
  void Visit(MapNode* node);
  // Every node of this layer leads to every node of the next.
  void FullConnect(MapLayer& nextLayer);

 private:
  void ResetNodesParent();
};

}  // namespace Game::Scene::OverWorld
