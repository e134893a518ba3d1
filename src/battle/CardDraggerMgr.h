// Turns ray drags on the draggable layer into the drag calls of the card under
// the pointer. The display state steps it only while no hand card is picked, so
// board cards can be dragged only then; at most one card is held at a time.
#pragma once
#include <memory>

#include "battle/IDraggable.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/physics/LayerMask.h"
#include "framework/input/RayDragDetector.h"

namespace Game::Scene::Battle {

class CardDraggerMgr : public engine::Behaviour {
 public:
  engine::LayerMask targetLayer;
  std::unique_ptr<Quillmoor::RayDragDetector> detector;
  IDraggable* capturedTarget = nullptr;

  void Awake() override;
  void OnUpdate();
  void OnBeginDrag(engine::GameObject* object);
  void OnDrag(engine::GameObject* object);
  void OnEndDrag(engine::GameObject* object);
  // Ends a drag in progress as if the button had been released; for the
  // display state when it is left, since it stops stepping the detector then.
  void EndDrag();

 private:
  // The captured card's object; the pointer is trusted only while it lives.
  engine::Ref<engine::GameObject> capturedObject_;
  IDraggable* Captured() const;
};

}  // namespace Game::Scene::Battle
