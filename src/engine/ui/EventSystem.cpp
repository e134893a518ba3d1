#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/SceneChanges.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {
namespace {
EventSystem*& Current() {
  static EventSystem* current = nullptr;
  return current;
}
}  // namespace

void detail::ReportHandlerFailure(const char* what) { Log::Error(std::string("[UI] A pointer handler failed: ") + what); }

EventSystem* EventSystem::current() { return Current(); }

void EventSystem::OnEnable() { Current() = this; }

void EventSystem::OnDisable() {
  ClearHover();
  for (auto& p : presses_) p = Press{};
  if (Current() == this) Current() = nullptr;
}

void EventSystem::OnDestroy() {
  if (Current() == this) Current() = nullptr;
}

namespace {

// The raycast-target graphics of one root canvas under the point, in drawing order reversed.
void RaycastInto(Canvas* canvas, const glm::vec2& screenPoint, Camera* camera, std::vector<RaycastResult>& results) {
  auto entries = WalkCanvas(*canvas);
  for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
    const WalkedGraphic& entry = entries[i];
    Graphic* graphic = entry.graphic;
    if (!graphic->raycastTarget || !entry.group.blocksRaycasts || graphic->IsDestroyRequested()) continue;
    glm::vec3 world;
    RectTransform* rect = graphic->rectTransform();
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) continue;
    if (!graphic->HitLocal(glm::vec2(rect->transform().InverseTransformPoint(world)))) continue;
    bool clipped = false;
    for (RectMask2D* mask : entry.masks)
      if (!RectTransformUtility::RectangleContainsScreenPoint(EnsureRect(mask->gameObject()), screenPoint, camera))
        clipped = true;
    if (clipped) continue;
    RaycastResult r;
    r.gameObject = graphic->gameObject();
    r.graphic = graphic;
    r.canvas = canvas;
    r.sortingOrder = canvas->sortingOrder;
    r.depth = i;
    r.distance = camera ? glm::length(world - camera->transform().position()) : 0.0f;
    r.screenPosition = screenPoint;
    r.worldPosition = world;
    results.push_back(r);
  }
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastCanvas(Canvas& canvas, const glm::vec2& point) {
  std::vector<RaycastResult> results;
  if (!canvas.isActiveAndEnabled() || canvas.IsDestroyRequested()) return results;
  // A screen canvas lies in its pixels; a world canvas is met by its camera's ray.
  Camera* camera = canvas.renderMode == RenderMode::WorldSpace ? canvas.eventCamera() : nullptr;
  if (canvas.renderMode == RenderMode::WorldSpace && !camera) return results;
  RaycastInto(&canvas, point, camera, results);
  return results;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const glm::vec2& screenPoint) {
  std::vector<RaycastResult> results;
  for (Canvas* canvas : Canvas::All()) {
    if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas() || canvas->IsDestroyRequested()) continue;
    if (canvas->rendersToTexture()) continue;
    Camera* camera = canvas->eventCamera();
    if (canvas->renderMode != RenderMode::ScreenSpaceOverlay && !camera) continue;
    RaycastInto(canvas, screenPoint, camera, results);
  }
  std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
    bool ao = a.canvas->renderMode == RenderMode::ScreenSpaceOverlay;
    bool bo = b.canvas->renderMode == RenderMode::ScreenSpaceOverlay;
    if (ao != bo) return ao;  // overlays draw over the scene
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.canvas == b.canvas) return a.depth > b.depth;
    return a.distance < b.distance;
  });
  return results;
}

const std::vector<RaycastResult>& EventSystem::Raycast(const glm::vec2& screenPoint) {
  if (hasCast_ && castFrame_ == Time::frameCount && castPoint_ == screenPoint && castChanges_ == SceneChanges::count)
    return cast_;
  return CastNow(screenPoint);
}

const std::vector<RaycastResult>& EventSystem::CastNow(const glm::vec2& screenPoint) {
  cast_ = RaycastAll(screenPoint);
  castPoint_ = screenPoint;
  castChanges_ = SceneChanges::count;
  castFrame_ = Time::frameCount;
  hasCast_ = true;
  return cast_;
}

glm::vec2 EventSystem::pointerPosition() const {
  if (Input::touchCount() > 0) return Input::touches().front().position;
  return glm::vec2(Input::mousePosition());
}

bool EventSystem::IsPointerOverGameObject() const { return !RaycastAll(pointerPosition()).empty(); }

void EventSystem::ClearHover() {
  PointerEventData data;
  auto chain = hoverChain_;
  hoverChain_.clear();
  for (auto& ref : chain)
    if (GameObject* o = ref.Get()) Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
}

void EventSystem::ProcessHover(GameObject* target, PointerEventData& data) {
  if (hoveredObject() == target && (target || hoverChain_.empty())) return;
  std::vector<Ref<GameObject>> chain;
  for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent()) chain.emplace_back(t->gameObject());
  auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* o) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.Get() == o; });
  };
  auto old = hoverChain_;
  hoverChain_ = chain;
  data.pointerEnter = target;
  // Objects that stay in the chain (shared ancestors) get neither exit nor enter.
  for (auto& ref : old)
    if (GameObject* o = ref.Get(); o && !contains(chain, o))
      Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  for (auto& ref : chain)
    if (GameObject* o = ref.Get(); o && !contains(old, o))
      Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::ProcessButton(int button, bool down, bool up, GameObject* target, const RaycastResult& hit,
                                const glm::vec2& position, const glm::vec2& delta) {
  Press& p = presses_[button];
  PointerEventData& d = p.data;
  d.position = position;
  d.delta = delta;
  d.button = static_cast<PointerButton>(button);
  d.pointerCurrentRaycast = hit;
  d.pointerEnter = target;
  if (down) {
    d = PointerEventData{};
    d.position = d.pressPosition = position;
    d.button = static_cast<PointerButton>(button);
    d.pointerCurrentRaycast = d.pointerPressRaycast = hit;
    d.pointerEnter = target;
    d.rawPointerPress = target;
    d.eligibleForClick = true;
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(target);
    d.pointerPress = pressed;
    d.pointerDrag = GetEventHandler<IDragHandler>(target);
    p.press = pressed;
    p.drag = d.pointerDrag;
    p.down = true;
  }
  if (!p.down) return;
  GameObject* drag = p.drag.Get();
  d.pointerPress = p.press.Get();
  d.pointerDrag = drag;
  if (drag && !d.dragging && glm::length(position - d.pressPosition) >= dragThreshold) {
    d.dragging = true;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    // A drag that another object handles takes the press away from the pressed one.
    if (GameObject* pressed = p.press.Get(); pressed && pressed != drag) {
      Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      p.press.Reset();
      d.pointerPress = nullptr;
    }
    d.eligibleForClick = false;
  } else if (drag && d.dragging && delta != glm::vec2(0.0f)) {
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
  }
  if (!up) return;
  if (GameObject* pressed = p.press.Get()) {
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    if (d.eligibleForClick && pressed == GetEventHandler<IPointerClickHandler>(target))
      Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  if (d.dragging && p.drag.Get())
    Execute<IEndDragHandler>(p.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  p = Press{};
}

void EventSystem::Update() {
  bool touch = Input::touchCount() > 0;
  glm::vec2 position = pointerPosition();
  // The pointer's target and every event follow from the pointer and the
  // interface: with neither changed, this frame would find what the last found.
  bool edges = Input::mouseScrollDelta() != glm::vec2(0.0f);
  for (int b = 0; b < 3; ++b) edges = edges || Input::GetMouseButtonDown(b) || Input::GetMouseButtonUp(b);
  if (hasLast_ && !touch && !touching_ && !edges && position == lastPosition_ && seenChanges_ == SceneChanges::count)
    return;
  Canvas::UpdateCanvasesIfChanged();
  glm::vec2 delta = hasLast_ ? position - lastPosition_ : glm::vec2(0.0f);
  lastPosition_ = position;
  hasLast_ = true;

  const std::vector<RaycastResult>& results = CastNow(position);
  GameObject* target = results.empty() ? nullptr : results.front().gameObject;
  RaycastResult hit = results.empty() ? RaycastResult{} : results.front();
  PointerEventData hoverData;
  hoverData.position = position;
  hoverData.delta = delta;
  hoverData.pointerCurrentRaycast = hit;
  ProcessHover(target, hoverData);

  if (touch) {
    const Touch& t = Input::touches().front();
    bool down = t.phase == TouchPhase::Began;
    bool up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    ProcessButton(0, down, up, target, hit, position, delta);
    touching_ = !up;
    if (up) ClearHover();  // a finger that lifts hovers nothing
  } else {
    for (int b = 0; b < 3; ++b)
      ProcessButton(b, Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b), target, hit, position, delta);
  }

  glm::vec2 scroll = Input::mouseScrollDelta();
  if (scroll != glm::vec2(0.0f) && target) {
    PointerEventData data = hoverData;
    data.scrollDelta = scroll;
    ExecuteHierarchy<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
  }
  seenChanges_ = SceneChanges::count;
}

}  // namespace engine::ui
