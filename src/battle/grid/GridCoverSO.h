// The cover table asset ("GridCover"): every cover kind with its texts and
// picture, keyed by kind. Read once, on the first cover lookup of the program.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "battle/grid/GridCover.h"

namespace Game::Scene::Battle {

class GridCoverSO {
 public:
  static constexpr const char* LoadPath = "GridCover";

  std::string name = "GridCover";
  std::map<GridCoverType, GridCover> gridCovers;

  // None (reported) when the asset is missing or not an object; bad entries are
  // reported and skipped.
  static std::shared_ptr<GridCoverSO> Load(const std::string& resourcePath = LoadPath);
};

}  // namespace Game::Scene::Battle
