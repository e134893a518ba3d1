// The map view's pointer handling: which node object is under the pointer (ray
// casts on the layer "MapNode"), entering and leaving it, and a left press on
// it. Objects without a node component are ignored.
#pragma once
#include "framework/input/RayDetector.h"

namespace engine {
class GameObject;
}

namespace Game::Scene::OverWorld {

class MapNodeInteractor {
 public:
  static constexpr const char* MapNodeLayer = "MapNode";

  MapNodeInteractor();

  Quillmoor::RayDetector _mapNodeEntityDector;

  // One step a frame: hover changes, then a press on the hovered node.
  void Tick();
  static void OnMapNodeEntityEnter(engine::GameObject* object);
  static void OnMapNodeEntityExit(engine::GameObject* object);
  static void OnMapNodeEntityClick(engine::GameObject* object);
};

}  // namespace Game::Scene::OverWorld
