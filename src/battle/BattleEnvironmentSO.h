// The ground a battle is fought on: its template, its music and the grid's shape
// and cell kinds. Authored under "BattleEnvironment/" and named by battles.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "cards/GridType.h"
#include "framework/config/AssetReader.h"

namespace Game::Scene::Battle {

struct GridSet {
  int row = 0;
  int col = 0;
  Game::Cards::GridType type = Game::Cards::GridType::lawn;
};

class BattleEnvironmentSO {
 public:
  static constexpr const char* LoadPath = "BattleEnvironment";
  // Each side of the grid builds one cell object per place: more than this no
  // screen shows, so a larger count in a file is refused before anything is built.
  static constexpr int MaxGridSide = 64;

  std::string name = "BGView";
  std::string groundPrefab;  // template path of the ground; empty for none
  std::string Music;         // sound resource path; empty for none
  int RowCount = 5;
  int ColCount = 5;
  std::vector<int> PlantableRowList;
  std::vector<int> WaterRowList;
  std::vector<GridSet> specialGridList;

  static std::shared_ptr<BattleEnvironmentSO> Read(const Quillmoor::AssetFile& asset);
  // The environment of that asset name, loaded once; none (reported) when missing.
  static std::shared_ptr<const BattleEnvironmentSO> Find(const std::string& assetName);
  static void ClearCache();
};

}  // namespace Game::Scene::Battle
