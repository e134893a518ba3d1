/*
 * Runs a drag in two phases: idle updates look for a press on a collider, later ones report hold
 * or release. The update that begins a drag returns at once, so OnDrag comes on the next one at
 * the earliest.
 */
#include "framework/input/RayDragDetector.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/input/MyInput.h"

namespace Quillmoor {

void RayDragDetector::OnUpdate() {
  if (!isDragging) {
    if (!MyInput::GetMouseButtonDown(0, "")) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit hit;
    // Unlike hover, a drag may start on anything the ray reaches.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit,
                                  engine::Physics::kInfinity, layerMask))
      return;
    currentDraggedObject = hit.gameObject();
    BeginDrag();
    return;
  }
  if (MyInput::GetMouseButton(0, "")) {
    // An object destroyed during the drag reads as null, so the callbacks must accept null.
    if (OnDrag) OnDrag(currentDraggedObject.Get());
  } else if (MyInput::GetMouseButtonUp(0, "")) {
    EndDrag();
  }
}

void RayDragDetector::BeginDrag() {
  if (OnBeginDrag) OnBeginDrag(currentDraggedObject.Get());
  // Set after the callback, so IsDragging is still false while OnBeginDrag runs.
  isDragging = true;
}

void RayDragDetector::EndDrag() {
  if (OnEndDrag) OnEndDrag(currentDraggedObject.Get());
  currentDraggedObject.Reset();
  isDragging = false;
}

}  // namespace Quillmoor
