// Tells which collider is under the mouse and when the pointer enters, leaves
// or clicks it. The owner (a battle state, a usage picking targets, the store)
// calls a hover step once per frame with the callbacks to fire; the detector
// only remembers the collider hovered after the last step.
#pragma once
#include <functional>

#include "engine/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class GameObject;
}

namespace Quillmoor {

class RayDetector {
 public:
  using HoverEvent = std::function<void(engine::GameObject*)>;
  enum class ClickType { ButtonDown = 0, ButtonUp = 1 };
  // Hover never reaches past this many units along the ray.
  static constexpr float kHoverDistance = 100.0f;

  RayDetector() = default;
  explicit RayDetector(engine::LayerMask mask) : layerMask(mask) {}

  engine::LayerMask layerMask;
  // Reads as none once the hovered collider is destroyed.
  engine::Ref<engine::BoxCollider> currentHitCollider;

  // One hover step on the detector's own mask; nothing when that mask is empty.
  void RaycastHoverDetect(const HoverEvent& OnEnter, const HoverEvent& OnExit);
  void RaycastHoverDetect(engine::LayerMask mask, const HoverEvent& OnEnter, const HoverEvent& OnExit);
  // Fires with the hovered object on that edge of the button, read through the
  // input gate for ordinary gameplay, so not while a panel holds a handle.
  void OnMouseClick(const HoverEvent& clickEvent, int mouseButtonID, ClickType type);

  engine::BoxCollider* GetCurrentHit() const { return currentHitCollider.Get(); }
  bool IsChecked() const { return static_cast<bool>(currentHitCollider); }
};

}  // namespace Quillmoor
