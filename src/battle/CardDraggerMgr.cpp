/*
 * Steps a ray detector whose three callbacks come back here and are passed on to the captured
 * draggable. The detector exists only after Awake; until then OnUpdate and EndDrag do nothing. The
 * raw interface pointer and the handle to its object are set and cleared together.
 */
#include "battle/CardDraggerMgr.h"

#include "battle/IDraggable.h"
#include "engine/GameObject.h"

namespace Game::Scene::Battle {

void CardDraggerMgr::Awake() {
  // The card template defines the layer too; whichever runs first names it.
  engine::LayerMask::Define("Card");
  if (targetLayer.IsEmpty()) targetLayer = engine::LayerMask::GetMask({"Card"});
  detector = std::make_unique<Quillmoor::RayDragDetector>(
      targetLayer, [this](engine::GameObject* o) { OnBeginDrag(o); }, [this](engine::GameObject* o) { OnDrag(o); },
      [this](engine::GameObject* o) { OnEndDrag(o); });
}

void CardDraggerMgr::OnUpdate() {
  if (detector) detector->OnUpdate();
}

IDraggable* CardDraggerMgr::Captured() const { return capturedObject_ ? capturedTarget : nullptr; }

void CardDraggerMgr::EndDrag() {
  if (detector && detector->IsDragging()) detector->EndDrag();
}

void CardDraggerMgr::OnBeginDrag(engine::GameObject* object) {
  IDraggable* draggable = object ? object->GetComponent<IDraggable>() : nullptr;
  // A refused object is not captured, so its later drag and end callbacks find no target.
  if (!draggable || !draggable->IsDraggable()) return;
  draggable->OnBeginDrag();
  capturedTarget = draggable;
  capturedObject_ = object;
}

void CardDraggerMgr::OnDrag(engine::GameObject*) {
  if (IDraggable* target = Captured()) target->OnDrag();
}

void CardDraggerMgr::OnEndDrag(engine::GameObject*) {
  IDraggable* target = Captured();
  // Cleared before the call, so code run from OnEndDrag already finds nothing held.
  capturedTarget = nullptr;
  capturedObject_.Reset();
  if (target) target->OnEndDrag();
}

}  // namespace Game::Scene::Battle
