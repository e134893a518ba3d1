// One node of the overworld map: its kind, its place (layer and column), the
// edges to the next layer (kept as mirror images with the parents' lists) and
// the player's progress over it. A node only moves forward: unselectable, then
// selectable, then visited or passed. Every change of the three flags raises
// OnValueChange, which the node's view follows.
#pragma once
#include <vector>

#include "framework/Multicast.h"
#include "run/overworld/MapNodeType.h"

namespace Game::Scene::OverWorld {

class MapLayer;

class MapNode {
 public:
  MapNodeType nodeType = MapNodeType::UnInit;

  MapNode(MapNodeType type, int layerIndex, int nodeIndex);
  MapNode(MapNodeType type, MapLayer* parentLayer);
  MapNode(const MapNode&) = delete;
  MapNode& operator=(const MapNode&) = delete;

  MapLayer* Layer() const { return layer_; }
  void SetLayer(MapLayer* layer) { layer_ = layer; }
  const std::vector<MapNode*>& ParentNodes() const { return parentNodes_; }
  const std::vector<MapNode*>& nextNodes() const { return nextNodes_; }
  bool IsVisited() const { return isVisited_; }
  bool IsPassed() const { return isPassed_; }
  bool IsSelectable() const { return isSelectable_; }
  int LayerIndex() const { return layerIndex_; }
  int NodeIndex() const { return nodeIndex_; }
  void SetLayerIndex(int index) { layerIndex_ = index; }
  void SetNodeIndex(int index) { nodeIndex_ = index; }

  Quillmoor::Multicast OnValueChange;

  // Nothing when already connected.
  void ConnectNextNode(MapNode* next);
  // Visited, and every next node selectable.
  void Visit();
  void SetIsSelectable(bool value);
  // Passed over: a sibling of the layer was chosen.
  void Pass();
  // Only for the restore of a saved map.
  void SetIsPassed(bool value) { isPassed_ = value; }
  // Starts what the node stands for.
  void OnClick();

 private:
  MapLayer* layer_ = nullptr;
  std::vector<MapNode*> parentNodes_;
  std::vector<MapNode*> nextNodes_;
  bool isVisited_ = false;
  bool isPassed_ = false;
  bool isSelectable_ = false;
  int layerIndex_ = 0;
  int nodeIndex_ = 0;
};

}  // namespace Game::Scene::OverWorld
