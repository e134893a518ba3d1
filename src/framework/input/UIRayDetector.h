// Tells which canvas object is under the mouse, as RayDetector does for
// colliders. It asks the current event system for everything under the pointer,
// topmost first, and takes the first result on its layers; with no event system
// in the scene nothing is hovered. Tests may put their own query in its place.
#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/EventData.h"

namespace engine {
class GameObject;
}

namespace Quillmoor {

class UIRayDetector {
 public:
  using UIHoverEvent = std::function<void(engine::GameObject*)>;
  using PointerEventData = engine::ui::PointerEventData;
  using RaycastAll = std::function<std::vector<engine::GameObject*>(const PointerEventData&)>;
  enum class ClickType { ButtonDown = 0, ButtonUp = 1 };

  explicit UIRayDetector(engine::LayerMask mask) : layerMask(mask) {}

  // Replaces the event system's query (every canvas object under the point,
  // topmost first); none restores it.
  static void SetEventSystemRaycast(RaycastAll raycast);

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
