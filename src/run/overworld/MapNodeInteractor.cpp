/*
 * Turns the ray detector's hover and press results into pointer calls on the node object that was
 * hit. The handlers are static and keep no state, so whether a node reacts is decided by the
 * entity itself.
 */
#include "run/overworld/MapNodeInteractor.h"

#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "run/overworld/MapNodeEntity.h"

namespace Game::Scene::OverWorld {

namespace {
MapNodeEntity* EntityOf(engine::GameObject* object) {
  // Accepts null, so the handlers need only one check for both no object and no node component.
  return object ? object->GetComponent<MapNodeEntity>() : nullptr;
}
}  // namespace

MapNodeInteractor::MapNodeInteractor() {
  // The layer name is defined before the mask is built from it.
  engine::LayerMask::Define(MapNodeLayer);
  _mapNodeEntityDector.layerMask = engine::LayerMask::GetMask({MapNodeLayer});
}

void MapNodeInteractor::Tick() {
  _mapNodeEntityDector.RaycastHoverDetect(OnMapNodeEntityEnter, OnMapNodeEntityExit);
  _mapNodeEntityDector.OnMouseClick(OnMapNodeEntityClick, 0, Quillmoor::RayDetector::ClickType::ButtonDown);
}

void MapNodeInteractor::OnMapNodeEntityEnter(engine::GameObject* object) {
  if (auto* entity = EntityOf(object)) entity->OnPointerEnter();
}

void MapNodeInteractor::OnMapNodeEntityExit(engine::GameObject* object) {
  if (auto* entity = EntityOf(object)) entity->OnPointerExit();
}

void MapNodeInteractor::OnMapNodeEntityClick(engine::GameObject* object) {
  if (auto* entity = EntityOf(object)) entity->OnPointerClick();
}

}  // namespace Game::Scene::OverWorld
