#include "framework/input/RayDetector.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/input/MyInput.h"

namespace Quillmoor {

void RayDetector::RaycastHoverDetect(const HoverEvent& OnEnter, const HoverEvent& OnExit) {
  if (layerMask.IsEmpty()) return;
  RaycastHoverDetect(layerMask, OnEnter, OnExit);
}

void RayDetector::RaycastHoverDetect(engine::LayerMask mask, const HoverEvent& OnEnter, const HoverEvent& OnExit) {
  engine::RaycastHit hit;
  bool hasHit = false;
  // The pointer is read from the engine, not the gate: hover shows even while a panel is open.
  if (engine::Camera* camera = engine::Camera::main()) {
    engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    hasHit = engine::Physics::Raycast(ray, hit, kHoverDistance, mask);
  }
  engine::BoxCollider* previous = currentHitCollider.Get();
  if (hasHit) {
    if (hit.collider == previous) return;
    if (previous && OnExit) OnExit(previous->gameObject());
    currentHitCollider = hit.collider;
    if (OnEnter) OnEnter(hit.collider->gameObject());
    return;
  }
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
