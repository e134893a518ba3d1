// Follows a press, hold and release of the left button over colliders: a press
// on a collider begins a drag of its object, holding moves it, releasing ends
// it. Input is read through the gate for ordinary gameplay, so while a panel
// holds a handle a drag stays open until a release is seen with no handle held.
#pragma once
#include <functional>

#include "engine/Object.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class GameObject;
}

namespace Quillmoor {

class RayDragDetector {
 public:
  using DragEvent = std::function<void(engine::GameObject*)>;

  RayDragDetector(engine::LayerMask mask, DragEvent onBeginDrag, DragEvent onDrag, DragEvent onEndDrag)
      : layerMask(mask), OnBeginDrag(std::move(onBeginDrag)), OnDrag(std::move(onDrag)), OnEndDrag(std::move(onEndDrag)) {}

  engine::LayerMask layerMask;
  DragEvent OnBeginDrag, OnDrag, OnEndDrag;
  engine::Ref<engine::GameObject> currentDraggedObject;
  bool isDragging = false;

  void OnUpdate();
  bool IsDragging() const { return isDragging; }
  // Let the owner force the drag state.
  void BeginDrag();
  void EndDrag();
};

}  // namespace Quillmoor
