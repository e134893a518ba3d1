/*
 * Builds a FrameData record and hands it to the current backend. Render first draws the cameras
 * that have a target texture, then gathers the main camera's scene, the enabled passes and the
 * screen drawers' items. RenderCamera uses the same gathering for one camera and adds the canvases
 * tied to it. Both store their record in one shared state, which also holds the passes, the
 * drawers and the backend. FoldGreyLook has to run after the scene and the passes are in the
 * frame, since it judges both.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GLBackend.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextCache.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Overrides only what it must: blits and reads fall to the base class, which works on the
// textures' CPU pixels.
class NullBackend : public RenderBackend {
 public:
  const char* name() const override { return "null"; }
  void Render(const FrameData&) override {}
};

struct Drawer {
  int id;
  std::function<int()> order;
  std::function<void(ScreenDrawList&)> draw;
};

// The change counter and the next drawer id only grow, even across Reset, so a number remembered
// from before cannot match something newer.
struct PipelineState {
  std::unique_ptr<RenderBackend> backend = std::make_unique<NullBackend>();
  FrameData last;
  FrameData lastCamera;
  int cameraRenders = 0;
  std::vector<FullScreenPass> passes;
  uint64_t passChanges = 0;
  std::vector<Drawer> drawers;
  int nextDrawerId = 1;
};

// Built on the first call, so code that runs during static initialisation finds it ready.
PipelineState& State() {
  static PipelineState state;
  return state;
}

// Fills the view, the sorted draw lists and the lights. It appends to the frame's lists, so it
// needs a fresh frame; size and time are the caller's to set.
void GatherScene(FrameData& frame, const Camera& camera) {
  frame.hasCamera = true;
  frame.clearColor = camera.backgroundColor;
  frame.view = camera.viewMatrix();
  frame.projection = camera.projectionMatrix();
  frame.cameraPosition = camera.transform().position();
  RenderContext context{&camera, frame.cameraPosition, camera.transform().forward()};

  std::vector<DrawItem> items;
  for (Renderer* renderer : Renderer::All()) {
    if (!renderer->isActiveAndEnabled() || renderer->IsDestroyRequested()) continue;
    int layer = renderer->gameObject()->layer();
    // A layer outside 0..31 has no bit in the mask, and shifting by it would be undefined, so such
    // objects are not culled. Layer 5 tests the bit worth 32.
    if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1u << layer))) continue;
    renderer->Collect(context, items);
  }
  for (DrawItem& item : items) {
    // The matrix's fourth column is the object's origin in the world. Depth is measured along the
    // camera's forward axis, not in a straight line: from z -10 looking along +z, an object at z 5
    // has depth 15 however far it lies to the side.
    glm::vec3 centre(item.model[3]);
    item.viewDepth = glm::dot(centre - context.cameraPosition, context.cameraForward);
    (item.material && item.material->transparent ? frame.transparent : frame.opaque).push_back(std::move(item));
  }
  // The queue decides first, nearness only within a queue. The sort is stable, so equal draws keep
  // the order they were collected in.
  std::stable_sort(frame.opaque.begin(), frame.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
    return a.viewDepth < b.viewDepth;
  });
  // Within a queue the sorting order outranks depth: an item of order 1 is drawn over one of order
  // 0 even when it is farther away. Ties go far to near, as blending needs what lies behind to be
  // there already.
  std::stable_sort(frame.transparent.begin(), frame.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.viewDepth > b.viewDepth;
  });

  // Intensity scales the colour only; alpha goes through unchanged.
  frame.ambient = glm::vec4(glm::vec3(Light::ambientLight) * Light::ambientIntensity, Light::ambientLight.a);
  for (Light* light : Light::All()) {
    if (!light->isActiveAndEnabled() || light->IsDestroyRequested()) continue;
    // The lights beyond the limit are dropped in the order of Light::All, not by distance or
    // strength. Inactive ones are skipped before this and take up no place.
    if (static_cast<int>(frame.lights.size()) >= Light::kMaxLights) break;
    LightData data;
    data.directional = light->type == LightType::Directional;
    data.position = light->transform().position();
    data.direction = light->transform().forward();
    data.color = light->color * light->intensity;
    data.range = light->range;
    frame.lights.push_back(data);
  }
}

// A draw without a material counts as not applying the look, which keeps the pass.
bool DrawsSceneGrey(const DrawItem& item) {
  return item.material && ShaderLibrary::AppliesSceneGrey(item.material->shader());
}

// A lone grey-look pass over a scene whose shaders all apply the look becomes
// their grey amount. Alpha blending mixes colours linearly and the look is linear too, so
// greying each draw before it blends gives the picture greyed after.
void FoldGreyLook(FrameData& frame) {
  // With a second pass the result could depend on which effect comes first, so nothing is folded
  // then.
  if (frame.passes.size() != 1 || !frame.passes.front().greyLook) return;
  if (!std::all_of(frame.opaque.begin(), frame.opaque.end(), DrawsSceneGrey) ||
      !std::all_of(frame.transparent.begin(), frame.transparent.end(), DrawsSceneGrey))
    return;
  frame.sceneGrey = *frame.passes.front().greyLook;
  // An amount above 1 would push colours past the grey, and one below 0 away from it.
  frame.sceneGrey.amount = std::clamp(frame.sceneGrey.amount, 0.0f, 1.0f);
  frame.passes.clear();
  Color& c = frame.clearColor;
  // The background is cleared, not shaded, so it gets the look here, with the weights SceneGrey
  // uses in the shaders. Pure red at lift 0 has the grey 0.299; an amount of 0.5 makes it about
  // (0.65, 0.15, 0.15).
  const float grey = glm::mix(0.299f * c.r + 0.587f * c.g + 0.114f * c.b, 1.0f, frame.sceneGrey.lift);
  c = Color(glm::mix(c.r, grey, frame.sceneGrey.amount), glm::mix(c.g, grey, frame.sceneGrey.amount),
            glm::mix(c.b, grey, frame.sceneGrey.amount), c.a);
}

}  // namespace

RenderBackend& RenderPipeline::Backend() { return *State().backend; }

void ScreenDrawList::Quad(const glm::mat4& pixelModel, std::shared_ptr<Texture> texture, const glm::vec4& uvRect,
                          const Color& color, std::shared_ptr<Material> material) {
  DrawItem item;
  item.mesh = Mesh::Quad();
  item.model = pixelModel;
  item.texture = std::move(texture);
  item.uvRect = uvRect;
  item.tint = color;
  item.material = material ? std::move(material) : SpriteRenderer::DefaultMaterial();
  items.push_back(std::move(item));
}

void ScreenDrawList::Rect(const glm::vec4& rect, std::shared_ptr<Texture> texture, const glm::vec4& uvRect,
                          const Color& color, std::shared_ptr<Material> material) {
  // The unit quad is centred on its origin, so it is scaled to the rectangle's size and moved to
  // its middle: {10, 20, 100, 50} has its centre at (60, 45).
  glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f, 0.0f));
  model = glm::scale(model, glm::vec3(rect.z, rect.w, 1.0f));
  Quad(model, std::move(texture), uvRect, color, std::move(material));
}

void ScreenDrawList::Text(const std::string& text, int pixelSize, const glm::vec2& centre, const Color& color) {
  auto texture = TextCache::Get(text, pixelSize);
  if (!texture) return;
  glm::vec2 size(texture->width(), texture->height());
  // Text is drawn at its texture's own size, one texel to a pixel: 80 by 20 centred on (100, 50)
  // starts at (60, 40).
  Rect(glm::vec4(centre - size * 0.5f, size), texture, {0, 0, 1, 1}, color);
}

void RenderPipeline::Render() {
  auto& s = State();
  // Enabled cameras with a target texture draw into it first, so the frame
  // shows this frame's pictures (the computer's screen); disabled ones draw
  // only when asked.
  for (Camera* camera : std::vector<Camera*>(Camera::allCameras()))
    if (camera->targetTexture && camera->isActiveAndEnabled() && !camera->IsDestroyRequested()) RenderCamera(*camera);
  FrameData frame;
  // A screen size of zero is raised to one pixel, so the backend is not handed an empty frame.
  glm::ivec2 screen = glm::max(Input::ScreenSize(), glm::ivec2(1));
  frame.width = screen.x;
  frame.height = screen.y;
  frame.time = static_cast<float>(Time::time);
  // Without a main camera the scene lists stay empty and hasCamera false, but the passes and the
  // screen list are still filled.
  if (Camera* camera = Camera::main()) GatherScene(frame, *camera);
  for (const FullScreenPass& pass : s.passes)
    if (pass.enabled && pass.material) frame.passes.push_back(pass);
  // Passes of equal order keep their places in the stored list.
  std::stable_sort(frame.passes.begin(), frame.passes.end(),
                   [](const FullScreenPass& a, const FullScreenPass& b) { return a.order < b.order; });
  FoldGreyLook(frame);
  ScreenDrawList screenList;
  // By their orders as they stand now, ties in the order added; copied, as a drawer may remove itself.
  std::vector<std::pair<int, const Drawer*>> byOrder;
  byOrder.reserve(s.drawers.size());
  // Each order is read once, before sorting, so it cannot change between comparisons. The pointers
  // aim into the stored list, so an order function must not add or remove drawers.
  for (const Drawer& drawer : s.drawers) byOrder.emplace_back(drawer.order(), &drawer);
  std::stable_sort(byOrder.begin(), byOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Drawer> drawers;
  drawers.reserve(byOrder.size());
  for (const auto& [order, drawer] : byOrder) drawers.push_back(*drawer);
  // As these are copies, a drawer removed by an earlier one is still called this frame, and one
  // added now is first called in the next.
  for (auto& drawer : drawers) drawer.draw(screenList);
  frame.screen = std::move(screenList.items);
  // The record is moved only after the backend is done with it; until then LastFrame still gives
  // the previous frame.
  s.backend->Render(frame);
  s.last = std::move(frame);
}

const FrameData& RenderPipeline::LastFrame() { return State().last; }

// Does not look at whether the camera is enabled: Render checks that before calling, and a direct
// call can draw a disabled camera.
bool RenderPipeline::RenderCamera(Camera& camera) {
  if (!camera.targetTexture) {
    Log::Warning("[RenderPipeline] A camera without a target texture cannot be drawn into one.");
    return false;
  }
  auto& s = State();
  RenderTexture& target = *camera.targetTexture;
  FrameData frame;
  frame.width = target.width();
  frame.height = target.height();
  frame.time = static_cast<float>(Time::time);
  GatherScene(frame, camera);
  std::vector<ui::Canvas*> canvases;
  for (ui::Canvas* canvas : ui::Canvas::All()) {
    if (canvas->renderMode != ui::RenderMode::ScreenSpaceCamera || canvas->worldCamera != &camera) continue;
    if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas() || canvas->IsDestroyRequested()) continue;
    const int layer = canvas->gameObject()->layer();
    // The same rule as for renderers: a layer outside 0..31 is not culled.
    if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1u << layer))) continue;
    canvases.push_back(canvas);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const ui::Canvas* a, const ui::Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (ui::Canvas* canvas : canvases) canvas->CollectScreen(frame.screen);
  s.backend->RenderToTexture(frame, target);
  // Kept apart from the main record, so drawing a camera on demand does not replace what LastFrame
  // returns.
  s.lastCamera = std::move(frame);
  ++s.cameraRenders;
  return true;
}

const FrameData& RenderPipeline::LastCameraFrame() { return State().lastCamera; }
int RenderPipeline::CameraRenderCount() { return State().cameraRenders; }

bool RenderPipeline::UseGL() {
  auto backend = CreateGLBackend();
  if (!backend) return false;
  // Replaced only once the new backend exists, so a failed start leaves the one in use.
  State().backend = std::move(backend);
  return true;
}

void RenderPipeline::UseNull() { State().backend = std::make_unique<NullBackend>(); }
const char* RenderPipeline::BackendName() { return State().backend->name(); }
void RenderPipeline::Shutdown() {
  // The record's draw items share ownership of meshes, materials and textures. Dropping it first
  // lets those it alone kept alive go while the old backend still exists.
  State().last = FrameData{};
  UseNull();
}
std::shared_ptr<Texture> RenderPipeline::ReadPixels() { return State().backend->ReadPixels(); }
void RenderPipeline::Finish() { State().backend->Finish(); }

void RenderPipeline::SetFullScreenPass(const FullScreenPass& pass) {
  auto& passes = State().passes;
  auto existing = std::find_if(passes.begin(), passes.end(), [&](const FullScreenPass& p) { return p.name == pass.name; });
  // Replacing in place keeps the pass's position, which settles ties between equal orders;
  // removing and setting it again moves it to the end.
  if (existing != passes.end()) *existing = pass;
  else passes.push_back(pass);
  ++State().passChanges;
}

void RenderPipeline::RemoveFullScreenPass(const std::string& name) {
  auto& passes = State().passes;
  // Counts even when no pass has that name.
  ++State().passChanges;
  passes.erase(std::remove_if(passes.begin(), passes.end(), [&](const FullScreenPass& p) { return p.name == name; }),
               passes.end());
}

// The pointer aims into the stored list, so use it only until passes are next set, removed or
// reset.
const FullScreenPass* RenderPipeline::FindFullScreenPass(const std::string& name) {
  for (auto& pass : State().passes)
    if (pass.name == name) return &pass;
  return nullptr;
}

uint64_t RenderPipeline::FullScreenPassChanges() { return State().passChanges; }

int RenderPipeline::AddScreenDrawer(int order, std::function<void(ScreenDrawList&)> drawer) {
  // The fixed number is wrapped in a function, so both kinds of drawer are stored and sorted
  // alike.
  return AddScreenDrawer([order] { return order; }, std::move(drawer));
}

int RenderPipeline::AddScreenDrawer(std::function<int()> order, std::function<void(ScreenDrawList&)> drawer) {
  auto& s = State();
  // Ids start at 1 and are not reused, so removing with an old id does nothing.
  int id = s.nextDrawerId++;
  s.drawers.push_back({id, std::move(order), std::move(drawer)});
  return id;
}

void RenderPipeline::RemoveScreenDrawer(int id) {
  auto& drawers = State().drawers;
  drawers.erase(std::remove_if(drawers.begin(), drawers.end(), [&](const Drawer& d) { return d.id == id; }),
                drawers.end());
}

// The backend stays in use. The change counter moves on instead of going back to 0, so whoever set
// a pass notices that it is gone.
void RenderPipeline::Reset() {
  State().passes.clear();
  ++State().passChanges;
  State().drawers.clear();
  State().last = FrameData{};
  State().lastCamera = FrameData{};
  State().cameraRenders = 0;
}

}  // namespace engine
