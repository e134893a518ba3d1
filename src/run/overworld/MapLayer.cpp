/*
 * Holds the nodes of one layer, looks them up by position or by column, and links or visits them
 * as a group. Each node keeps a pointer back to its layer, set on construction.
 */
#include "run/overworld/MapLayer.h"

#include "run/overworld/Map.h"

namespace Game::Scene::OverWorld {

MapLayer::MapLayer(std::vector<std::unique_ptr<MapNode>> layerNodes) : nodes(std::move(layerNodes)) {
  ResetNodesParent();
}

MapLayer::MapLayer(MapNodeType type, const Map& map) {
  auto node = std::make_unique<MapNode>(type, this);
  node->SetNodeIndex(map.MaxNodeCountPerLayer() / 2);
  node->SetLayerIndex(map.LayerCount());
  nodes.push_back(std::move(node));
}

void MapLayer::ResetNodesParent() {
  for (auto& node : nodes) node->SetLayer(this);
}

MapNode* MapLayer::GetNode(int index) const {
  return index >= 0 && index < NodeCount() ? nodes[static_cast<size_t>(index)].get() : nullptr;
}

// Columns can have gaps: with nodes in columns 2 and 4, GetNode(1) gives column 4, while asking
// for column 1 here gives none.
MapNode* MapLayer::GetNodeByNodeIndex(int column) const {
  for (const auto& node : nodes)
    if (node->NodeIndex() == column) return node.get();
  return nullptr;
}

void MapLayer::Visit(MapNode* chosen) {
  for (auto& node : nodes) {
    if (node.get() == chosen) node->Visit();
    else node->Pass();
  }
}

void MapLayer::FullConnect(MapLayer& nextLayer) {
  for (auto& node : nodes)
    for (auto& next : nextLayer.nodes) node->ConnectNextNode(next.get());
}

}  // namespace Game::Scene::OverWorld
