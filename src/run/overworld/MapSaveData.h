// The map part of the run save: which map configuration, the size and seed the
// map regenerates from, and the progress of every node by its place.
#pragma once
#include <vector>

#include <nlohmann/json.hpp>

namespace Game::Scene::OverWorld {

struct NodeState {
  int layerIndex = 0;
  int nodeIndex = 0;
  bool isVisited = false;
  bool isSelectable = false;
  bool isPassed = false;
};

struct MapSaveData {
  // Sizes a saved map may claim; beyond them the save is refused, since the map
  // is generated again from them.
  static constexpr int MaxRows = 64;
  static constexpr int MaxColumns = 16;

  struct Size {
    int x = 0;  // generated rows
    int y = 0;  // columns
  };

  int MapIndex = 0;
  Size size;
  int seed = 0;
  int currentLayerIndex = 0;
  int currentNodeIndex = 0;
  std::vector<NodeState> nodeStates;

  nlohmann::ordered_json ToJson() const;
  // Throws nlohmann::json::exception on a member of the wrong type or a size
  // outside 1..MaxRows by 1..MaxColumns.
  static MapSaveData FromJson(const nlohmann::ordered_json& json);
};

}  // namespace Game::Scene::OverWorld
