// How one kind of map node looks: its name, its icon, and whether the name is
// printed under the node. One per MapNodeType in the map view's render table.
#pragma once
#include <memory>
#include <string>

namespace engine {
struct Sprite;
}

namespace Game::Scene::OverWorld {

struct MapNodeRenderConfig {
  std::string NodeName;
  std::shared_ptr<engine::Sprite> icon;
  bool ShouldShowName = false;
};

}  // namespace Game::Scene::OverWorld
