/*
 * Links nodes across layers and moves their progress flags, setting each flag before OnValueChange
 * is raised so that listeners read the new state.
 */
#include "run/overworld/MapNode.h"

#include <algorithm>

#include "run/overworld/NodeClick.h"

namespace Game::Scene::OverWorld {

MapNode::MapNode(MapNodeType type, int layerIndex, int nodeIndex)
    : nodeType(type), layerIndex_(layerIndex), nodeIndex_(nodeIndex) {}

MapNode::MapNode(MapNodeType type, MapLayer* parentLayer) : nodeType(type), layer_(parentLayer) {}

void MapNode::ConnectNextNode(MapNode* next) {
  // Both lists grow together, so searching one is enough to refuse a duplicate edge.
  if (!next || std::find(nextNodes_.begin(), nextNodes_.end(), next) != nextNodes_.end()) return;
  next->parentNodes_.push_back(this);
  nextNodes_.push_back(next);
}

void MapNode::Visit() {
  isVisited_ = true;
  // This node's own selectable flag stays set, so readers must test IsVisited first.
  for (MapNode* next : nextNodes_) next->SetIsSelectable(true);
  OnValueChange.Invoke();
}

void MapNode::SetIsSelectable(bool value) {
  isSelectable_ = value;
  OnValueChange.Invoke();
}

void MapNode::Pass() {
  isPassed_ = true;
  isSelectable_ = false;
  OnValueChange.Invoke();
}

void MapNode::OnClick() { NodeClick::Open(*this); }

}  // namespace Game::Scene::OverWorld
