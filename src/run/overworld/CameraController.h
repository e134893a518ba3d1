// The overworld's drag camera: pressing the left button (through the input
// gate, so not while a panel or a switch holds input) starts a drag, moving the
// mouse to the right moves the followed target to the left, releasing ends it,
// and the target's x is kept inside the confiner's box every frame.
#pragma once
#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class BoxCollider;
}

namespace Game::Scene::OverWorld {

class CameraController : public engine::Behaviour {
 public:
  float dragSpeed = 5.0f;
  // What the scene's virtual camera follows.
  engine::Ref<engine::GameObject> followTarget;
  glm::vec3 lastMousePosition{0.0f};
  bool isDragging = false;
  engine::Ref<engine::BoxCollider> confiner3D;

  void Update() override;
  void SetPosX(float x);
  // Also moves this object to the target.
  void SetPosXDirectly(float x);
  void ClampToConfiner3D();
  // The world x range of the confiner's box; false without one.
  bool ConfinerRangeX(float& minX, float& maxX) const;
};

}  // namespace Game::Scene::OverWorld
