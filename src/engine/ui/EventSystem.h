// Routes the pointer (the mouse, or the first touch) to the canvas UI once a
// frame: it casts the pointer against every raycast-target graphic of the active
// canvases, topmost first, and sends enter, exit, down, up, click, drag and scroll
// to the handler interfaces of EventHandlers.h. Scenes opt in by putting an
// EventSystem on an object; it runs early in the frame so game code sees this
// frame's hover state.
#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;

class EventSystem : public Behaviour {
 public:
  int ExecutionOrder() const override { return -1000; }
  // The enabled event system, or none.
  static EventSystem* current();

  // Pixels the pointer must move while pressed before a drag begins.
  float dragThreshold = 10.0f;

  // Every graphic under the point, topmost first; canvases drawn into a texture
  // are left out (their pointer arrives through RaycastCanvas).
  static std::vector<RaycastResult> RaycastAll(const glm::vec2& screenPoint);
  // The graphics of one root canvas under a point in its own pixels, topmost first.
  static std::vector<RaycastResult> RaycastCanvas(Canvas& canvas, const glm::vec2& point);
  // RaycastAll through this system: the results of its cast of this frame
  // (its update casts first) while the point is the same and the scene has
  // not changed since (SceneChanges).
  const std::vector<RaycastResult>& Raycast(const glm::vec2& screenPoint);
  // Whether the pointer is over any raycast-target graphic now.
  bool IsPointerOverGameObject() const;
  // The topmost object under the pointer at this frame's update.
  GameObject* hoveredObject() const { return hoverChain_.empty() ? nullptr : hoverChain_.front().Get(); }
  glm::vec2 pointerPosition() const;

  // The object itself or its nearest ancestor with a handler of type H.
  template <class H>
  static GameObject* GetEventHandler(GameObject* object);
  // Calls H on every enabled handler of that object; false when it has none.
  template <class H, class F>
  static bool Execute(GameObject* object, F&& call);
  // Bubbles: calls the first object up the chain that handles H; returns it.
  template <class H, class F>
  static GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
    GameObject* handler = GetEventHandler<H>(object);
    if (handler) Execute<H>(handler, std::forward<F>(call));
    return handler;
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  struct Press {
    PointerEventData data;
    Ref<GameObject> press, drag;
    bool down = false;
  };
  void ProcessHover(GameObject* target, PointerEventData& data);
  void ProcessButton(int button, bool down, bool up, GameObject* target, const RaycastResult& hit,
                     const glm::vec2& position, const glm::vec2& delta);
  void ClearHover();
  const std::vector<RaycastResult>& CastNow(const glm::vec2& screenPoint);
  // Finds the live root canvases the pointer meets and the cameras it meets
  // them through (roots_), and returns a digest of what the pointer's cast
  // reads besides the pointer: the latest change in any root canvas's branch,
  // where each canvas met through a camera stands and how that camera sees,
  // which canvases take part, and the screen. Things moving outside every
  // canvas leave it as it was.
  uint64_t LookAtRoots();
  // As CastNow through the canvases LookAtRoots found this frame, but a canvas
  // whose cast inputs (CanvasInputs in the source) are those of its last cast
  // here gives its last hits again, and one that had no raycast target at all
  // has none while its branch is not restructured (Transform::branchRestructured).
  const std::vector<RaycastResult>& CastReusing(const glm::vec2& screenPoint);
  struct Root {
    Canvas* canvas = nullptr;
    Camera* camera = nullptr;  // its eventCamera: none for an overlay
  };
  std::vector<Root> roots_;  // as the last LookAtRoots found them, in its order
  struct CanvasCast {
    const Canvas* canvas = nullptr;
    uint64_t inputs = 0;
    uint64_t restructured = 0;  // its branch's Transform::branchRestructured when it was walked
    bool targets = true;  // whether that walk met a raycast target
    std::vector<RaycastResult> hits;
  };
  // The casts of the canvases the last CastReusing met, in the order it met them.
  std::vector<CanvasCast> canvasCasts_;
  std::vector<RaycastResult> castScratch_;  // the next cast's hits, gathered beside the last's

  std::vector<Ref<GameObject>> hoverChain_;  // hovered object first, then its ancestors
  Press presses_[3];
  glm::vec2 lastPosition_{0.0f};
  bool hasLast_ = false;
  uint64_t seenInputs_ = 0;  // what the last cast read, as it read it (LookAtRoots)
  // The last cast: where, at which change count, and what it found.
  bool hasCast_ = false;
  glm::vec2 castPoint_{0.0f};
  uint64_t castChanges_ = 0;
  int64_t castFrame_ = -1;
  std::vector<RaycastResult> cast_;
  bool touching_ = false;
};

namespace detail {
void ReportHandlerFailure(const char* what);
}

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    for (auto& component : t->gameObject()->components()) {
      if (component->IsDestroyRequested() || !ComponentCast<H>(component.get())) continue;
      auto* behaviour = ComponentCast<Behaviour>(component.get());
      if (behaviour && !behaviour->isActiveAndEnabled()) continue;
      return t->gameObject();
    }
  }
  return nullptr;
}

template <class H, class F>
bool EventSystem::Execute(GameObject* object, F&& call) {
  if (!object) return false;
  std::vector<Ref<Component>> handlers;
  for (auto& component : object->components())
    if (ComponentCast<H>(component.get()) && !component->IsDestroyRequested()) handlers.emplace_back(component.get());
  bool any = false;
  for (auto& ref : handlers) {
    Component* component = ref.Get();
    if (!component) continue;
    auto* behaviour = ComponentCast<Behaviour>(component);
    if (behaviour && !behaviour->isActiveAndEnabled()) continue;
    any = true;
    try {
      call(*ComponentCast<H>(component));
    } catch (const std::exception& e) {
      detail::ReportHandlerFailure(e.what());
    } catch (...) {
      detail::ReportHandlerFailure("unknown error");
    }
  }
  return any;
}

}  // namespace engine::ui
