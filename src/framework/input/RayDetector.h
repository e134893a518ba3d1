// Tells which collider is under the mouse and when the pointer enters, leaves
// or clicks it. The owner (a battle state, a usage picking targets, the store)
// calls a hover step once per frame with the callbacks to fire; the detector
// only remembers the collider hovered after the last step. A step whose ray
// (the pointer through the camera as it stands), mask and hovered collider are
// those of the last cast, with the hovered collider unchanged and no collider
// on the mask changed onto the ray since, finds what that cast found and casts
// nothing.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Ray.h"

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
  // Ray casts run so far (the steps that could not be skipped).
  long long castCount() const { return casts_; }

 private:
  // What the last cast was made from and found.
  bool cast_ = false;
  bool hadCamera_ = false;
  engine::Ray ray_;
  engine::LayerMask mask_;
  const engine::BoxCollider* found_ = nullptr;
  uint64_t seenChanges_ = 0;
  long long casts_ = 0;
};

}  // namespace Quillmoor
