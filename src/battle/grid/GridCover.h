// One kind of cell cover as authored: its name and description for the hover
// tooltip, and the picture the cell shows.
#pragma once
#include <memory>
#include <string>

#include "battle/grid/GridCoverType.h"
#include "engine/render/Texture.h"

namespace Game::Scene::Battle {

struct GridCover {
  GridCoverType Type = GridCoverType::Lawn;
  std::string Name;
  std::string Description;
  std::string spritePath;  // resource path of the picture; empty for none
  std::shared_ptr<engine::Sprite> sprite;
};

}  // namespace Game::Scene::Battle
