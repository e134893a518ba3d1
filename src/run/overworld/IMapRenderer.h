// The view that draws the overworld map and turns pointer input into visits and
// clicks; the overworld scene hands it to the map manager when it is entered.
#pragma once

namespace Game::Scene::OverWorld {

class Map;

class IMapRenderer {
 public:
  virtual ~IMapRenderer() = default;
  virtual void GenerateNodeEntitys(Map& map) = 0;
  virtual void RemoveAllNodes() = 0;
};

}  // namespace Game::Scene::OverWorld
