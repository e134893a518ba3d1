#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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
  canvasCasts_.clear();
  ClearHover();
  for (auto& p : presses_) p = Press{};
  if (Current() == this) Current() = nullptr;
}

void EventSystem::OnDestroy() {
  if (Current() == this) Current() = nullptr;
}

namespace {

// FNV-1a over the words a cast reads.
struct Digest {
  uint64_t hash = 1469598103934665603ull;
  void Mix(uint64_t value) { hash = (hash ^ value) * 1099511628211ull; }
  void MixFloat(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Mix(bits);
  }
};

// How a camera sees: where it stands, its lens and its pixels.
uint64_t CameraInputs(Camera& camera) {
  Digest digest;
  digest.Mix(camera.transform().placeChanged());
  digest.MixFloat(camera.fieldOfView);
  digest.MixFloat(camera.orthographicSize);
  digest.Mix(camera.orthographic ? 1 : 0);
  const glm::ivec2 size = camera.pixelSize();
  digest.Mix(static_cast<uint32_t>(size.x));
  digest.Mix(static_cast<uint32_t>(size.y));
  return digest.hash;
}

// CameraInputs of the camera, when there is one.
uint64_t CameraInputsOf(Camera* camera) { return camera ? CameraInputs(*camera) : 0; }

// The pointer's point and the camera it is met through, as that camera sees
// (`cameraInputs`: CameraInputsOf the camera).
uint64_t PointerLook(const glm::vec2& point, Camera* camera, uint64_t cameraInputs) {
  Digest digest;
  digest.MixFloat(point.x);
  digest.MixFloat(point.y);
  digest.Mix(reinterpret_cast<uintptr_t>(camera));
  digest.Mix(cameraInputs);
  return digest.hash;
}

// A digest of what one root canvas's cast at a point reads: the point, the
// latest change in its branch, how it is drawn (mode, sorting order), and for a
// canvas met through a camera where it stands and how that camera sees.
// `cameraInputs` is CameraInputs of the camera, when there is one.
uint64_t CanvasInputs(const Canvas& canvas, Camera* camera, uint64_t cameraInputs, const glm::vec2& point) {
  Digest digest;
  digest.MixFloat(point.x);
  digest.MixFloat(point.y);
  digest.Mix(canvas.transform().branchChanged());
  digest.Mix(static_cast<uint64_t>(canvas.renderMode));
  digest.Mix(static_cast<uint64_t>(static_cast<int64_t>(canvas.sortingOrder)));
  digest.Mix(reinterpret_cast<uintptr_t>(camera));
  if (canvas.renderMode != RenderMode::ScreenSpaceOverlay) digest.Mix(canvas.transform().placeChanged());
  if (camera) digest.Mix(cameraInputs);
  return digest.hash;
}

// Whether the pointer at that point meets the graphic inside every mask that
// clips it, and where in the world.
bool MeetsGraphic(Graphic& graphic, const std::vector<RectMask2D*>& masks, const glm::vec2& screenPoint, Camera* camera,
                  glm::vec3& world) {
  RectTransform* rect = graphic.rectTransform();
  if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  if (!graphic.HitLocal(glm::vec2(rect->transform().InverseTransformPoint(world)))) return false;
  for (RectMask2D* mask : masks)
    if (!RectTransformUtility::RectangleContainsScreenPoint(EnsureRect(mask->gameObject()), screenPoint, camera))
      return false;
  return true;
}

// The raycast-target graphics of one root canvas under the point, in drawing
// order reversed. Returns whether the canvas has any raycast target at all.
// `cameraInputs`: CameraInputsOf the camera.
bool RaycastInto(Canvas* canvas, const glm::vec2& screenPoint, Camera* camera, uint64_t cameraInputs,
                 std::vector<RaycastResult>& results) {
  const size_t first = results.size();
  const uint64_t look = PointerLook(screenPoint, camera, cameraInputs);
  int depth = 0;
  bool targets = false;
  ForEachWalkedGraphic(*canvas, [&](Graphic* graphic, const GroupState& group, const std::vector<RectMask2D*>& masks,
                                    bool) {
    const int i = depth++;
    if (!graphic->raycastTarget || !group.blocksRaycasts || graphic->IsDestroyRequested()) return;
    targets = true;
    Graphic::CastMemo& memo = graphic->castMemo();
    if (!memo.valid || memo.look != look || memo.place != graphic->transform().placeChanged()) {
      memo.hit = MeetsGraphic(*graphic, masks, screenPoint, camera, memo.world);
      memo.valid = true;
      memo.look = look;
      // What the meeting itself brought in step (a rectangle synced) is part of what it saw.
      memo.place = graphic->transform().placeChanged();
    }
    if (!memo.hit) return;
    RaycastResult r;
    r.gameObject = graphic->gameObject();
    r.graphic = graphic;
    r.canvas = canvas;
    r.sortingOrder = canvas->sortingOrder;
    r.depth = i;
    r.distance = camera ? glm::length(memo.world - camera->transform().position()) : 0.0f;
    r.screenPosition = screenPoint;
    r.worldPosition = memo.world;
    results.push_back(r);
  });
  std::reverse(results.begin() + static_cast<std::ptrdiff_t>(first), results.end());
  return targets;
}

bool HitsBefore(const RaycastResult& a, const RaycastResult& b) {
  bool ao = a.canvas->renderMode == RenderMode::ScreenSpaceOverlay;
  bool bo = b.canvas->renderMode == RenderMode::ScreenSpaceOverlay;
  if (ao != bo) return ao;  // overlays draw over the scene
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.canvas == b.canvas) return a.depth > b.depth;
  return a.distance < b.distance;
}

// In order, equal hits as they came. Most casts meet one hit or none, which
// need no sort (nor the buffer a stable sort takes).
void SortHits(std::vector<RaycastResult>& results) {
  if (results.size() > 1) std::stable_sort(results.begin(), results.end(), HitsBefore);
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastCanvas(Canvas& canvas, const glm::vec2& point) {
  std::vector<RaycastResult> results;
  if (!canvas.isActiveAndEnabled() || canvas.IsDestroyRequested()) return results;
  // A screen canvas lies in its pixels; a world canvas is met by its camera's ray.
  Camera* camera = canvas.renderMode == RenderMode::WorldSpace ? canvas.eventCamera() : nullptr;
  if (canvas.renderMode == RenderMode::WorldSpace && !camera) return results;
  RaycastInto(&canvas, point, camera, CameraInputsOf(camera), results);
  return results;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const glm::vec2& screenPoint) {
  std::vector<RaycastResult> results;
  MainCameraOnce mainCamera;
  for (Canvas* canvas : Canvas::LiveRoots()) {
    if (canvas->rendersToTexture()) continue;
    Camera* camera = canvas->eventCamera(mainCamera);
    if (canvas->renderMode != RenderMode::ScreenSpaceOverlay && !camera) continue;
    RaycastInto(canvas, screenPoint, camera, CameraInputsOf(camera), results);
  }
  SortHits(results);
  return results;
}

uint64_t EventSystem::LookAtRoots() {
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
  auto mixFloat = [&mix](float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    mix(bits);
  };
  uint64_t latest = 0;
  Camera* lastCamera = nullptr;
  MainCameraOnce mainCamera;
  const std::vector<Canvas*>& live = Canvas::LiveRoots();
  // Which canvases take part: the same list while it is not gathered anew.
  mix(Canvas::LiveRootsGathered());
  roots_.resize(live.size());  // room for all of them
  Root* next = roots_.data();
  for (Canvas* canvas : live) {
    latest = std::max(latest, canvas->transform().branchChanged());
    if (canvas->renderMode == RenderMode::ScreenSpaceOverlay) {
      *next++ = {canvas, nullptr};
      continue;
    }
    latest = std::max(latest, canvas->transform().placeChanged());
    Camera* camera = canvas->eventCamera(mainCamera);
    // A canvas drawn into a texture is met through RaycastCanvas, one with no camera nowhere.
    if (camera && !canvas->rendersToTexture()) *next++ = {canvas, camera};
    mix(reinterpret_cast<uintptr_t>(camera));
    // The world canvases of the cards share one camera: it is read once for a run of them.
    if (!camera || camera == lastCamera) continue;
    lastCamera = camera;
    latest = std::max(latest, camera->transform().placeChanged());
    mixFloat(camera->fieldOfView);
    mixFloat(camera->orthographicSize);
    mix(camera->orthographic ? 1 : 0);
  }
  roots_.resize(static_cast<size_t>(next - roots_.data()));
  mix(latest);
  const glm::ivec2 screen = Input::ScreenSize();
  mix(static_cast<uint32_t>(screen.x));
  mix(static_cast<uint32_t>(screen.y));
  return hash;
}

const std::vector<RaycastResult>& EventSystem::CastReusing(const glm::vec2& screenPoint) {
  // Each canvas's cast is kept in place from frame to frame, in the order the
  // canvases were met; those of canvases not met in this pass (gone or switched
  // off) are dropped after it.
  std::vector<RaycastResult>& results = castScratch_;
  results.clear();
  size_t met = 0;  // canvasCasts_ up to here are this pass's
  size_t kept = canvasCasts_.size();  // how many there are
  // The world canvases of the cards share one camera: it is read once for a run of them.
  Camera* lastCamera = nullptr;
  uint64_t cameraInputs = 0;
  for (const Root& root : roots_) {
    Canvas* canvas = root.canvas;
    Camera* camera = root.camera;
    bool fresh = false;
    if (met == kept || canvasCasts_[met].canvas != canvas) {
      const auto here = canvasCasts_.begin() + static_cast<std::ptrdiff_t>(met);
      const auto found =
          std::find_if(here, canvasCasts_.end(), [canvas](const CanvasCast& c) { return c.canvas == canvas; });
      if (found == canvasCasts_.end()) {
        canvasCasts_.emplace(here)->canvas = canvas;
        ++kept;
        fresh = true;
      } else {
        std::rotate(here, found, found + 1);
      }
    }
    CanvasCast& cast = canvasCasts_[met++];
    // Nothing in it catches rays (a card's numbers, a description following
    // its card): moved, faded, resized, written anew or met at another point,
    // it still has no hits. What could add a target (an object or component
    // made or switched on) restructures its branch, which changes its inputs too.
    if (!fresh && !cast.targets && cast.restructured == canvas->transform().branchRestructured()) continue;
    if (camera && camera != lastCamera) {
      lastCamera = camera;
      cameraInputs = CameraInputs(*camera);
    }
    const uint64_t inputs = CanvasInputs(*canvas, camera, cameraInputs, screenPoint);
    if (fresh || cast.inputs != inputs) {
      cast.inputs = inputs;
      cast.hits.clear();
      cast.targets = RaycastInto(canvas, screenPoint, camera, camera ? cameraInputs : 0, cast.hits);
      cast.restructured = canvas->transform().branchRestructured();
    }
    if (!cast.hits.empty()) results.insert(results.end(), cast.hits.begin(), cast.hits.end());
  }
  canvasCasts_.erase(canvasCasts_.begin() + static_cast<std::ptrdiff_t>(met), canvasCasts_.end());
  SortHits(results);
  cast_.swap(results);
  castPoint_ = screenPoint;
  castChanges_ = SceneChanges::count;
  castFrame_ = Time::frameCount;
  hasCast_ = true;
  return cast_;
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
  const bool still = hasLast_ && !touch && !touching_ && !edges && position == lastPosition_;
  // Laying out an interface that did not change changes nothing.
  Canvas::UpdateCanvasesIfChanged();
  // What the cast below reads, which its results hold for: handlers that
  // change the interface after it leave the next frame to cast again.
  const uint64_t inputs = LookAtRoots();
  if (still && seenInputs_ == inputs) return;
  seenInputs_ = inputs;
  glm::vec2 delta = hasLast_ ? position - lastPosition_ : glm::vec2(0.0f);
  lastPosition_ = position;
  hasLast_ = true;

  // A click, the wheel or a touch casts afresh through every canvas; a pointer
  // that only moved or waited reuses what each unchanged canvas found.
  const std::vector<RaycastResult>& results = touch || touching_ || edges ? CastNow(position) : CastReusing(position);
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
}

}  // namespace engine::ui
