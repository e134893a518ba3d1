// One overworld map: its size, the room table that types its nodes and the four
// battle pools its fights are drawn from. Loaded from "MapConfig" in path order,
// so the file names give the maps' order in a run.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/config/AssetReader.h"
#include "run/overworld/MapNodeTypeMgr.h"

namespace Game::Scene::Battle {
class BattleConfig;
}

namespace Game::Rogue {

class MapConfigSO {
 public:
  static constexpr const char* LoadPath = "MapConfig";
  using BattlePool = std::vector<std::shared_ptr<const Game::Scene::Battle::BattleConfig>>;

  std::string name = "SingleMapConfig";
  BattlePool WeakEnemyPool;
  BattlePool StrongEnemyPool;
  BattlePool EliteEnemyPool;
  BattlePool BossEnemyPool;
  Game::Scene::OverWorld::MapNodeTypeMgr::RoomTable _roomConfigs;
  // The template of the map's ground on the overworld (it carries an animator).
  std::string OverWorldViewPrefab;
  // Generated rows (x) and columns (y).
  int rows = 15;
  int columns = 5;

  // Battles are named by their asset names and must be loaded; unknown names and
  // room types are reported and left out. None when the asset is not an object.
  static std::shared_ptr<MapConfigSO> Read(const Quillmoor::AssetFile& asset);
  // Every map configuration under the folder, in path order.
  static std::vector<std::shared_ptr<const MapConfigSO>> LoadAll(const std::string& folder = LoadPath);
};

}  // namespace Game::Rogue
