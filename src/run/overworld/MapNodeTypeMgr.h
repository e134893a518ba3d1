// The typing pass of a generated map: fixed rows first (the first row fights,
// the middle row chests, the last row lakes), then the room table's types in
// table order on shuffled free nodes, then fights everywhere else. All draws
// come from the shared generator, so a (size, seed) pair types the same way.
#pragma once
#include <memory>
#include <vector>

#include "framework/config/OrderedDictionary.h"
#include "run/overworld/MapNode.h"

namespace Game::Scene::OverWorld {

class MapNodeTypeMgr {
 public:
  // One type's rule in a map configuration's room table.
  struct RoomTypeConfig {
    int Count = 0;
    // The smallest layer index the type may take.
    int StartLayer = 0;
    // The type never touches a node of its own type (parent, next or sibling).
    bool ShouldCheckNear = true;
  };
  using RoomTable = Quillmoor::OrderedDictionary<MapNodeType, RoomTypeConfig>;
  // Rows by columns; an empty cell holds none.
  using Grid = std::vector<std::vector<std::unique_ptr<MapNode>>>;

  void ReType(Grid& grid, const RoomTable& roomConfigs);
  static bool HasSiblingWithSameType(const MapNode& node, MapNodeType type);

 private:
  void SetFixedRooms(Grid& grid);
  void DistributeSpecialRooms(Grid& grid, const RoomTable& roomConfigs);
  void FillRemainingWithFights(Grid& grid);
};

}  // namespace Game::Scene::OverWorld
