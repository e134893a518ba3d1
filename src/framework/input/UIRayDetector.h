// Tells which canvas object is under the mouse, as RayDetector does for
// colliders. It asks the current event system for everything under the pointer
// and takes the first result on its layers; the canvas installs that query when
// it starts (SetEventSystemRaycast), and without one nothing is ever hovered.
#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class GameObject;
}

namespace Quillmoor {

// The pointer as the event system sees it.
struct PointerEventData {
  glm::vec2 position{0.0f};
};

class UIRayDetector {
 public:
  using UIHoverEvent = std::function<void(engine::GameObject*)>;
  using RaycastAll = std::function<std::vector<engine::GameObject*>(const PointerEventData&)>;
  enum class ClickType { ButtonDown = 0, ButtonUp = 1 };

  explicit UIRayDetector(engine::LayerMask mask) : layerMask(mask) {}

  // The current event system's query: every canvas object under the point, topmost first.
  static void SetEventSystemRaycast(RaycastAll raycast);
  static bool HasEventSystem();

  engine::Ref<engine::GameObject> currentHoveredObject;
  PointerEventData pointerData;
  engine::LayerMask layerMask;

  void RaycastHoverDetect(const UIHoverEvent& OnEnter, const UIHoverEvent& OnExit);
  // Reads the engine's button directly: canvas clicks work while a panel holds a handle.
  void OnUIClick(const UIHoverEvent& clickEvent, int mouseButtonID, ClickType type);

  engine::GameObject* GetCurrentHit() const { return currentHoveredObject.Get(); }
  bool IsChecked() const { return static_cast<bool>(currentHoveredObject); }
};

}  // namespace Quillmoor
