/*
 * Turns mouse drags into x movement of the follow target, then clamps the target to the confiner.
 * Update does this in one pass, so a drag past the edge is pulled back in the same frame. SetPosX
 * and SetPosXDirectly do not clamp; the next Update does.
 */
#include "run/overworld/CameraController.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "framework/input/MyInput.h"

namespace Game::Scene::OverWorld {

void CameraController::Update() {
  if (MyInput::GetMouseButtonDown(0, "")) {
    isDragging = true;
    // Starts the drag from here, so its first step does not jump from an older position.
    lastMousePosition = engine::Input::mousePosition();
  }
  // The release is read past the input gate, so a drag also ends while something holds input.
  if (engine::Input::GetMouseButtonUp(0)) {
    isDragging = false;
  } else if (isDragging && followTarget) {
    const glm::vec3 mouse = engine::Input::mousePosition();
    if (mouse.x != lastMousePosition.x) {
      glm::vec3 position = followTarget->transform().position();
      // With speed 5, a 10 pixel move to the right and a 0.02 second frame, x changes by -0.1.
      position.x += dragSpeed * (mouse.x - lastMousePosition.x) * engine::Time::deltaTime * -0.1f;
      followTarget->transform().SetPosition(position);
    }
    lastMousePosition = mouse;
  }
  ClampToConfiner3D();
}

void CameraController::SetPosX(float x) {
  if (!followTarget) return;
  glm::vec3 position = followTarget->transform().position();
  position.x = x;
  followTarget->transform().SetPosition(position);
}

void CameraController::SetPosXDirectly(float x) {
  SetPosX(x);
  if (followTarget) transform().SetPosition(followTarget->transform().position());
}

bool CameraController::ConfinerRangeX(float& minX, float& maxX) const {
  if (!confiner3D) return false;
  const glm::mat4 world = confiner3D->transform().localToWorldMatrix();
  const glm::vec3 half = confiner3D->size * 0.5f;
  minX = std::numeric_limits<float>::max();
  maxX = std::numeric_limits<float>::lowest();
  // Bits 0, 1 and 2 pick the sign of x, y and z: corner 5 is +x, -y, +z. All eight are needed
  // because a rotated box can have its extreme x at any corner.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 local = confiner3D->center + glm::vec3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                                           corner & 4 ? half.z : -half.z);
    const float x = (world * glm::vec4(local, 1.0f)).x;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
  }
  return true;
}

void CameraController::ClampToConfiner3D() {
  float minX = 0.0f;
  float maxX = 0.0f;
  if (!followTarget || !ConfinerRangeX(minX, maxX)) return;
  glm::vec3 position = followTarget->transform().position();
  const float clamped = std::clamp(position.x, minX, maxX);
  if (clamped == position.x) return;
  position.x = clamped;
  followTarget->transform().SetPosition(position);
}

}  // namespace Game::Scene::OverWorld
