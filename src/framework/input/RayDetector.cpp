/*
 * Casts a ray from the main camera through the pointer, compares the collider found with the
 * remembered one, and fires exit before enter when they differ. The inputs and result of the last
 * cast are kept so that an unchanged step can return early. Clicks go to the collider the last
 * hover step remembered.
 */
#include "framework/input/RayDetector.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneChanges.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/input/MyInput.h"

namespace Quillmoor {

void RayDetector::RaycastHoverDetect(const HoverEvent& OnEnter, const HoverEvent& OnExit) {
  if (layerMask.IsEmpty()) return;
  RaycastHoverDetect(layerMask, OnEnter, OnExit);
}

void RayDetector::RaycastHoverDetect(engine::LayerMask mask, const HoverEvent& OnEnter, const HoverEvent& OnExit) {
  // A collider destroyed while hovered reads as null here, so no exit is fired for it.
  engine::BoxCollider* previous = currentHitCollider.Get();
  // The pointer is read from the engine, not the gate: hover shows even while a panel is open.
  engine::Camera* camera = engine::Camera::main();
  engine::Ray ray;
  if (camera) ray = camera->ScreenPointToRay(engine::Input::mousePosition());
  // Comparing found_ with previous forces a new cast when the hovered collider was destroyed or
  // replaced since; found_ itself is never dereferenced.
  const bool same = cast_ && hadCamera_ == (camera != nullptr) && mask_.value == mask.value && found_ == previous &&
                    (!camera || (ray.origin == ray_.origin && ray.direction == ray_.direction)) &&
                    !engine::Physics::ChangedCollidersMayMeet(seenChanges_, ray, mask) &&
                    !(previous && previous->transform().placeChanged() > seenChanges_);
  if (same) return;
  engine::RaycastHit hit;
  const bool hasHit = camera && engine::Physics::Raycast(ray, hit, kHoverDistance, mask);
  ++casts_;
  cast_ = true;
  hadCamera_ = camera != nullptr;
  ray_ = ray;
  mask_ = mask;
  // Taken before the callbacks run, so the next step judges whatever they change against this
  // count.
  seenChanges_ = engine::SceneChanges::count;
  found_ = hasHit ? hit.collider : nullptr;
  if (hasHit) {
    if (hit.collider == previous) return;
    if (previous && OnExit) OnExit(previous->gameObject());
    // Stored between the two callbacks: OnExit still sees the old collider through GetCurrentHit,
    // OnEnter already the new one.
    currentHitCollider = hit.collider;
    if (OnEnter) OnEnter(hit.collider->gameObject());
    return;
  }
  // A missing camera also ends here, so losing it fires the exit.
  if (previous && OnExit) OnExit(previous->gameObject());
  currentHitCollider.Reset();
}

void RayDetector::OnMouseClick(const HoverEvent& clickEvent, int mouseButtonID, ClickType type) {
  engine::BoxCollider* hovered = currentHitCollider.Get();
  if (!hovered || !clickEvent) return;
  bool edge = type == ClickType::ButtonDown ? MyInput::GetMouseButtonDown(mouseButtonID, "")
                                            : MyInput::GetMouseButtonUp(mouseButtonID, "");
  if (edge) clickEvent(hovered->gameObject());
}

}  // namespace Quillmoor
