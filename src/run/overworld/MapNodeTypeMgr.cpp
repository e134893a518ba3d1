/*
 * Assigns a kind to each node of a grid in three passes that must keep their order. The later
 * passes touch only nodes still UnInit, so fixed rows cannot be overwritten and fights take what
 * the room table leaves. The edges must already be connected, because the nearness rule reads
 * parents and next nodes.
 */
#include "run/overworld/MapNodeTypeMgr.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"

namespace Game::Scene::OverWorld {

void MapNodeTypeMgr::ReType(Grid& grid, const RoomTable& roomConfigs) {
  SetFixedRooms(grid);
  DistributeSpecialRooms(grid, roomConfigs);
  FillRemainingWithFights(grid);
}

void MapNodeTypeMgr::SetFixedRooms(Grid& grid) {
  const int rows = static_cast<int>(grid.size());
  if (rows == 0) return;
  // With 15 rows the middle is 7 and the last is 14. With 2 rows both are 1, so that row gets
  // chests and no lakes; a single row gets fights.
  const int middle = rows / 2, last = rows - 1;
  const auto setRow = [&](int row, MapNodeType type) {
    for (auto& node : grid[static_cast<size_t>(row)])
      if (node) node->nodeType = type;
  };
  // The earlier rule wins where rows coincide: first over middle over last.
  if (last != middle && last != 0) setRow(last, MapNodeType::Lake);
  if (middle != 0) setRow(middle, MapNodeType::Chest);
  setRow(0, MapNodeType::Fight);
}

bool MapNodeTypeMgr::HasSiblingWithSameType(const MapNode& node, MapNodeType type) {
  // Parents' next nodes may repeat a sibling; seeing it twice changes nothing.
  for (const MapNode* parent : node.ParentNodes())
    for (const MapNode* sibling : parent->nextNodes())
      if (sibling != &node && sibling->nodeType == type) return true;
  return false;
}

void MapNodeTypeMgr::DistributeSpecialRooms(Grid& grid, const RoomTable& roomConfigs) {
  std::vector<std::pair<int, int>> free;
  for (size_t row = 0; row < grid.size(); ++row)
    for (size_t col = 0; col < grid[row].size(); ++col)
      if (grid[row][col] && grid[row][col]->nodeType == MapNodeType::UnInit)
        free.emplace_back(static_cast<int>(row), static_cast<int>(col));
  // Shuffles from the back: each step swaps a random entry among the first n into place n - 1. The
  // number and order of draws must stay fixed for a seed to give the same map.
  for (int n = static_cast<int>(free.size()); n >= 2; --n)
    std::swap(free[static_cast<size_t>(engine::Random::Range(0, n))], free[static_cast<size_t>(n - 1)]);

  for (const auto& [type, config] : roomConfigs) {
    int placed = 0;
    // Each type searches from the start again, since a node refused for one type may suit another.
    size_t at = 0;
    while (placed < config.Count && at < free.size()) {
      MapNode& node = *grid[static_cast<size_t>(free[at].first)][static_cast<size_t>(free[at].second)];
      bool fits = node.nodeType == MapNodeType::UnInit && node.LayerIndex() >= config.StartLayer;
      if (fits && config.ShouldCheckNear) {
        // Fixed rows count as neighbours too, so a chest with this check cannot be linked directly
        // to the middle chest row.
        for (const MapNode* parent : node.ParentNodes()) fits = fits && parent->nodeType != type;
        for (const MapNode* next : node.nextNodes()) fits = fits && next->nodeType != type;
        fits = fits && !HasSiblingWithSameType(node, type);
      }
      if (!fits) {
        ++at;
        continue;
      }
      node.nodeType = type;
      // Erasing moves the next candidate to this index, so it is not advanced. Refused nodes need
      // no second look for this type, because further placements only add conflicts.
      free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
      ++placed;
    }
    // A shortage is only logged; the nodes left over become fights.
    if (placed < config.Count)
      engine::Log::Warning("无法放置足够的 " + Quillmoor::EnumToString(type) + " 房间，需要 " +
                           std::to_string(config.Count) + " 个，只放置了 " + std::to_string(placed) + " 个");
  }
}

void MapNodeTypeMgr::FillRemainingWithFights(Grid& grid) {
  for (auto& row : grid)
    for (auto& node : row)
      if (node && node->nodeType == MapNodeType::UnInit) node->nodeType = MapNodeType::Fight;
}

}  // namespace Game::Scene::OverWorld
