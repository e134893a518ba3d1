#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeptLiveList.h"
#include "engine/ResetList.h"
#include "engine/SceneChanges.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIDraw.h"

namespace engine::ui {
namespace {

// Made before the program starts, so that asking for it needs no first-use check.
constinit std::vector<Canvas*> theRegistry;
std::vector<Canvas*>& Registry() { return theRegistry; }


std::optional<UIRect> ClipOf(const std::vector<RectMask2D*>& masks, const glm::mat4& worldToCanvas) {
  std::optional<UIRect> clip;
  for (RectMask2D* mask : masks) {
    auto corners = EnsureRect(mask->gameObject())->GetWorldCorners();
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (auto& c : corners) {
      glm::vec2 p(worldToCanvas * glm::vec4(c, 1.0f));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    if (clip) {
      lo = glm::max(lo, clip->min());
      hi = glm::max(glm::min(hi, clip->max()), lo);
    }
    clip = UIRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  return clip;
}

}  // namespace

Canvas::Canvas() {
  Registry().push_back(this);
  ++registryChanges_;
}

Canvas::~Canvas() {
  Unregister();
  std::erase(Registry(), this);
  ++registryChanges_;
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

namespace {
KeptLiveList<Canvas>& KeptRoots() {
  static KeptLiveList<Canvas> kept;
  return kept;
}
}  // namespace

const std::vector<Canvas*>& Canvas::LiveRoots() {
  return KeptRoots().Of(Registry(), registryChanges_, [](Canvas* canvas) {
    return canvas->isActiveAndEnabled() && canvas->isRootCanvas() && !canvas->IsDestroyRequested();
  });
}

uint64_t Canvas::LiveRootsGathered() { return KeptRoots().gathered(); }

Canvas* CanvasOf(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    if (Canvas* canvas = t->gameObject()->GetComponent<Canvas>()) return canvas;
  return nullptr;
}

uint64_t Canvas::registryChanges_ = 0;

// Which canvases lie above follows from the chain of parents and the canvases
// on it: a new parent moves the count of new parents on (an object made under a
// parent has no children yet), and a canvas made or destroyed the registry's
// count. Moves, resizes, fades and switches leave both as they were.
Canvas* Canvas::FindRoot() const {
  root_ = const_cast<Canvas*>(this);
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* canvas = t->gameObject()->GetComponent<Canvas>()) root_ = canvas;
  rootReparents_ = SceneChanges::reparents;
  rootRegistry_ = registryChanges_;
  rootPlace_ = transform().placeChanged();
  hasRoot_ = true;
  return root_;
}

RectTransform* Canvas::rectTransform() { return EnsureRect(gameObject()); }

CanvasWalkPlan& Canvas::walkPlan() {
  if (!walkPlan_) walkPlan_ = std::make_unique<CanvasWalkPlan>();
  return *walkPlan_;
}

void Canvas::TakeScalerFactor() const {
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  const uint64_t stamp = transform().placeChanged();
  if (!hasScaler_ || scalerStamp_ != stamp) {
    scaler_ = gameObject()->GetComponent<CanvasScaler>();
    scalerStamp_ = stamp;
    hasScaler_ = true;
  }
  if (!scaler_ || !scaler_->isActiveAndEnabled()) return;
  const float factor = scaler_->FactorFor(glm::vec2(glm::max(Input::ScreenSize(), glm::ivec2(1))));
  scaleFactor_ = factor > 0 ? factor : 1.0f;
}

float Canvas::scaleFactor() const {
  TakeScalerFactor();
  return scaleFactor_;
}

float Canvas::rasterScale() const { return renderMode == RenderMode::WorldSpace ? dynamicPixelsPerUnit : scaleFactor(); }

Camera* Canvas::eventCamera() const {
  if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  return worldCamera ? worldCamera : Camera::main();
}

Camera* MainCameraOnce::Find() {
  camera_ = Camera::main();
  found_ = true;
  return camera_;
}

bool Canvas::WorldCameraHasTexture() const { return worldCamera && worldCamera->targetTexture; }

void Canvas::Register() {
  if (drawerId_) return;
  // The sorting order as each frame is drawn, so one changed after enabling counts.
  drawerId_ = RenderPipeline::AddScreenDrawer([this] { return sortingOrder; }, [this](ScreenDrawList& list) {
    if (renderMode == RenderMode::WorldSpace || rendersToTexture() || !isRootCanvas() || !isActiveAndEnabled()) return;
    DrawScreen(list.items);
  });
}

void Canvas::Unregister() {
  if (drawerId_) RenderPipeline::RemoveScreenDrawer(drawerId_);
  drawerId_ = 0;
}

void Canvas::OnEnable() {
  rectTransform();
  Register();
}

void Canvas::OnDisable() { Unregister(); }

void Canvas::DriveRootRect(float factor) {
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  glm::vec2 screen(rendersToTexture() ? worldCamera->pixelSize() : glm::max(Input::ScreenSize(), glm::ivec2(1)));
  // Driven before for this screen and factor, and nothing about the root changed since.
  if (driven_.made && driven_.place == transform().placeChanged() && driven_.screen == screen && driven_.factor == factor)
    return;
  RectTransform* rect = rectTransform();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(screen / factor);
  transform().SetLocalScale(glm::vec3(factor, factor, 1.0f));
  transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  transform().SetLocalPosition(glm::vec3(screen * 0.5f, 0.0f));
  rect->Sync();
  driven_ = {true, transform().placeChanged(), screen, factor};
}

namespace {

// The screen size of the last layout, and the frame whose drawing settled the layouts.
struct LayoutState {
  glm::ivec2 laidOutScreen{0};
  int64_t updatedFrame = -1;
};

// Made before the program starts, so that asking for it needs no first-use check.
constinit LayoutState theLayouts;
LayoutState& Layouts() { return theLayouts; }

const ResetList::Entry kReset(ResetList::Scope::Program, ResetList::kEngineOrder, [] { Layouts() = LayoutState{}; });

}  // namespace

void Canvas::LayOut(bool all) {
  // Texts measure in raster pixels: a new scale changes sizes throughout. A
  // screen canvas's raster scale is its scale factor, which placing it leaves as it is.
  const float scale = rasterScale();
  DriveRootRect(scale);
  if (scale != laidOutScale_) all = true;
  laidOutScale_ = scale;
  if (all) LayoutRebuilder::RebuildTree(rectTransform());
  else LayoutRebuilder::RebuildChanged(rectTransform());
  // What the layout itself changed is part of what it has seen.
  laidOut_ = SceneChanges::count;
}

void Canvas::UpdateCanvasesIfChanged() {
  if (Layouts().laidOutScreen != Input::ScreenSize()) {
    ForceUpdateCanvases();
    return;
  }
  // The canvases as they stand now: a layout may make or destroy some. The
  // copy is kept for the next frames while no canvas is made or destroyed (a
  // layout that asks for this again takes one of its own).
  static std::vector<Canvas*> kept;
  static uint64_t keptChanges = ~0ull;
  static bool inUse = false;
  std::vector<Canvas*> own;
  std::vector<Canvas*>& canvases = inUse ? own : kept;
  const bool outer = !inUse;
  inUse = true;
  if (!outer) {
    own.assign(Registry().begin(), Registry().end());
  } else if (keptChanges != registryChanges_) {
    kept.assign(Registry().begin(), Registry().end());
    keptChanges = registryChanges_;
  }
  for (Canvas* canvas : canvases) {
    // Most canvases stand as last laid out: that is the cheaper question.
    const bool laidOut = canvas->laidOut_ != 0;
    if (laidOut && canvas->transform().branchChanged() <= canvas->laidOut_) continue;
    if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas() || canvas->IsDestroyRequested()) continue;
    canvas->LayOut(!laidOut);
  }
  if (outer) inUse = false;
}

void Canvas::ForceUpdateCanvases() {
  Layouts().laidOutScreen = Input::ScreenSize();
  auto canvases = Registry();
  for (Canvas* canvas : canvases) {
    if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas() || canvas->IsDestroyRequested()) continue;
    canvas->LayOut(true);
  }
}

void Canvas::DrawScreen(std::vector<DrawItem>& out) {
  // Layouts settle before the first canvas draws, when something changed.
  if (Layouts().updatedFrame != Time::frameCount) {
    Layouts().updatedFrame = Time::frameCount;
    UpdateCanvasesIfChanged();
  }
  const glm::mat4 canvasToWorld = transform().localToWorldMatrix();
  const glm::mat4 worldToCanvas = glm::inverse(canvasToWorld);
  UIDrawContext context;
  for (const WalkedGraphic& entry : WalkCanvas(*this)) {
    if (entry.hidden) continue;
    context.toCanvas = worldToCanvas * entry.graphic->transform().localToWorldMatrix();
    context.alpha = entry.group.alpha;
    context.clip = ClipOf(entry.masks, worldToCanvas);
    entry.graphic->Draw(context);
  }
  for (DrawItem& item : context.items) {
    item.model = canvasToWorld * item.model;
    item.sortingOrder = sortingOrder;
    out.push_back(std::move(item));
  }
}

void Canvas::Collect(const RenderContext&, std::vector<DrawItem>& out) const {
  if (renderMode != RenderMode::WorldSpace || !isRootCanvas()) return;
  const_cast<Canvas*>(this)->DrawScreen(out);
}

}  // namespace engine::ui
