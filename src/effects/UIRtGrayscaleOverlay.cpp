/*
 * Shows the interface in grey by rendering the other canvases with a private camera and putting
 * the picture on a topmost canvas. Switching on creates what is missing and captures once; a
 * screen drawer, registered while the component is enabled, then repeats the capture for each
 * drawn frame. A capture borrows the live canvases: it records their state, retargets them,
 * renders and puts them back before returning. Switching off only hides the canvas, so the camera,
 * texture and material are kept for the next time.
 */
#include "effects/UIRtGrayscaleOverlay.h"

#include <exception>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ResetList.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/SceneResetOrder.h"
#include "framework/Service.h"
#include "framework/UserSetting.h"
#include "skills/IScreenGreyOverlay.h"

namespace Game::UI {
namespace {

// Lets code that knows only the interface reach the static switch. It has no state of its own.
class GreyOverlayService : public Game::Cards::Skill::IScreenGreyOverlay {
 public:
  void SetEnabled(bool enabled) override { UIRtGrayscaleOverlay::SetEnabled(enabled); }
};

// The capture holds colours multiplied by their coverage (drawn over transparent
// black); they are divided back out before the grey is taken, so half-covered
// edges are not darkened twice.
const char* kGrayscale = R"(
void main() {
  vec4 c = texture(_MainTex, vUv);
  vec3 straight = c.a > 0.0001 ? c.rgb / c.a : vec3(0.0);
  float lum = dot(straight, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(vec3(lum), c.a) * uTint;
}
)";

int CaptureLayerIndex() {
  const int layer = engine::LayerMask::NameToLayer(UIRtGrayscaleOverlay::CaptureLayer);
  // A negative index means the layer name is unknown; shifting by it for the culling mask would be
  // undefined, hence the fallback.
  return layer >= 0 ? layer : UIRtGrayscaleOverlay::FallbackLayer;
}

}  // namespace

void UIRtGrayscaleOverlay::SetEnabled(bool enabled) {
  // The setting is read only during this call, so a later change to it takes effect at the next
  // call.
  const bool on = enabled && Quillmoor::UserSetting::BossScreenEffectEnabled();
  // The reference also turns empty when the object has been destroyed, and a new one is then made.
  // This happens even for a request to switch off.
  if (!instance) {
    engine::GameObject* object = engine::GameObject::Create("UIRtGrayscaleOverlay");
    engine::DontDestroyOnLoad(object);
    instance = object->AddComponent<UIRtGrayscaleOverlay>();
  }
  instance->Apply(on);
}

void UIRtGrayscaleOverlay::RegisterService() {
  // A shader already registered under this name is kept.
  if (!engine::ShaderLibrary::Has(DefaultShader)) engine::ShaderLibrary::Register(DefaultShader, kGrayscale);
  // The service is registered by address, so it is static to outlive this call.
  static GreyOverlayService service;
  Quillmoor::Service<Game::Cards::Skill::IScreenGreyOverlay>::Register(&service);
}

void UIRtGrayscaleOverlay::ResetState() {
  if (instance) instance->Apply(false);
}

bool UIRtGrayscaleOverlay::IsEnabled() { return instance && instance->isEnabledOverlay; }

void UIRtGrayscaleOverlay::Apply(bool on) {
  isEnabledOverlay = on;
  if (on) {
    EnsureOverlay();
    if (overlayCanvas) overlayCanvas->gameObject()->SetActive(true);
    // Capturing at once gives the image a picture before the first drawer call.
    CaptureAndPresent();
  } else if (overlayCanvas) {
    overlayCanvas->gameObject()->SetActive(false);
  }
}

void UIRtGrayscaleOverlay::OnEnable() {
  // An id of 0 means no drawer is registered; the check prevents a second one, whose id would
  // overwrite the first.
  if (drawerId_) return;
  // Just below the overlay's canvas, in every drawn frame: the canvases are
  // captured as they stand after the frame's updates, and their coloured
  // originals leave the screen to the grey copy. A frame nobody draws (the
  // headless game) captures nothing.
  engine::Ref<UIRtGrayscaleOverlay> self(this);
  drawerId_ = engine::RenderPipeline::AddScreenDrawer(DrawOrder - 1, [self](engine::ScreenDrawList& list) {
    UIRtGrayscaleOverlay* live = self.Get();
    if (!live || !live->isEnabledOverlay || !live->overlayImage) return;
    live->CaptureAndPresent();
    // The list is emptied only after the capture. The grey canvas draws at the next order, after
    // this drawer, so it is not among the items removed.
    list.items.clear();
  });
}

void UIRtGrayscaleOverlay::OnDisable() {
  if (drawerId_) engine::RenderPipeline::RemoveScreenDrawer(drawerId_);
  drawerId_ = 0;
}

void UIRtGrayscaleOverlay::OnDestroy() {
  // The camera's object is not a child of this one, unlike the grey canvas, so it has to be
  // destroyed explicitly.
  if (engine::Camera* camera = captureCamera.Get()) engine::Destroy(camera->gameObject());
  captureRt.reset();
}

// Can be called repeatedly: the canvas and the material are checked separately, so a shader that
// was missing is looked for again at the next switching on.
void UIRtGrayscaleOverlay::EnsureOverlay() {
  if (!overlayCanvas) {
    engine::GameObject* canvasObject = engine::GameObject::Create("UIRtGrayscaleCanvas", &transform());
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = DrawOrder;
    canvasObject->AddComponent<engine::ui::CanvasScaler>();
    engine::GameObject* imageObject = engine::GameObject::Create("UIRtGrayscaleRawImage", &canvasObject->transform());
    auto* image = imageObject->AddComponent<engine::ui::RawImage>();
    // The image covers the whole screen and would otherwise take the clicks meant for the canvases
    // beneath it.
    image->raycastTarget = false;
    engine::ui::RectTransform* rect = image->rectTransform();
    // Anchors at opposite corners with zero offsets stretch the image over the full canvas at any
    // resolution.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    overlayCanvas = canvas;
    overlayImage = image;
  }
  if (!grayscaleMaterial) {
    const std::string shader = grayscaleShader.empty() ? DefaultShader : grayscaleShader;
    if (engine::ShaderLibrary::Has(shader)) {
      grayscaleMaterial = engine::Material::Create(shader);
      grayscaleMaterial->name = "UIRtGrayscale";
      grayscaleMaterial->transparent = true;
    } else {
      engine::Log::Warning("[UIRtGrayscaleOverlay] Missing shader Hidden/UIRtGrayscale.");
    }
  }
  if (overlayImage && grayscaleMaterial) overlayImage->SetMaterial(grayscaleMaterial);
}

void UIRtGrayscaleOverlay::EnsureCaptureCamera() {
  if (!captureCamera) {
    engine::GameObject* object = engine::GameObject::Create("UIRtGrayscaleCaptureCamera");
    engine::DontDestroyOnLoad(object);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Disabled so that it does not render as part of the normal frame; the capture renders it
    // explicitly.
    camera->SetEnabled(false);
    captureCamera = camera;
  }
  engine::Camera& camera = *captureCamera;
  // World canvases are seen where the player sees them: the view of the output camera.
  if (engine::Camera* view = engine::Camera::main()) {
    camera.transform().SetPosition(view->transform().position());
    camera.transform().SetRotation(view->transform().rotation());
    camera.orthographic = view->orthographic;
    camera.fieldOfView = view->fieldOfView;
    camera.orthographicSize = view->orthographicSize;
  }
  // The clear colour has zero alpha, so the picture's alpha records only what the canvases cover,
  // as the shader expects.
  camera.backgroundColor = engine::Color(0, 0, 0, 0);
  // A single bit: layer 5 gives the mask 32.
  camera.cullingMask = 1u << CaptureLayerIndex();
  camera.nearClipPlane = 0.01f;
  camera.farClipPlane = 100.0f;
}

void UIRtGrayscaleOverlay::EnsureCaptureTexture() {
  const glm::ivec2 size = CaptureTextureSize(engine::Input::ScreenSize());
  // The texture is reused until the screen size asks for other dimensions.
  if (captureRt && captureRt->width() == size.x && captureRt->height() == size.y) return;
  captureRt = engine::RenderTexture::Create(size.x, size.y, "UIRtGrayscale_CaptureRT");
  captureRt->depth = 24;
  captureRt->SetFilterMode(engine::FilterMode::Bilinear);
  captureRt->SetWrapMode(engine::WrapMode::Clamp);
}

void UIRtGrayscaleOverlay::MoveTreeToLayer(engine::Transform& root, int layer) {
  // try_emplace keeps the first recorded layer. A canvas nested in another is visited twice, and
  // the second visit would otherwise record the capture layer as its own.
  layerStates.try_emplace(&root, root.gameObject()->layer());
  root.gameObject()->SetLayer(layer);
  for (engine::Transform* child : root.children()) MoveTreeToLayer(*child, layer);
}

void UIRtGrayscaleOverlay::RestoreLayers() {
  // The map holds raw pointers, so it is used up and emptied within the same capture, before any
  // of the transforms can go.
  for (auto& [transform, layer] : layerStates) transform->gameObject()->SetLayer(layer);
  layerStates.clear();
}

void UIRtGrayscaleOverlay::CaptureAndPresent() {
  EnsureCaptureCamera();
  EnsureCaptureTexture();
  engine::Camera* camera = captureCamera.Get();
  if (!camera || !captureRt || !overlayImage) return;
  const int layer = CaptureLayerIndex();
  // Walks a copy of the list, so a change to the registered canvases during the loop cannot upset
  // it.
  for (engine::ui::Canvas* canvas : std::vector<engine::ui::Canvas*>(engine::ui::Canvas::All())) {
    // The grey canvas must be left out, or it would be captured into the very texture it displays.
    if (canvas == overlayCanvas.Get() || !canvas->isActiveAndEnabled() || canvas->IsDestroyRequested()) continue;
    RecordAndRetarget(*canvas, *camera, canvasStates);
    MoveTreeToLayer(canvas->transform(), layer);
  }
  camera->targetTexture = captureRt;
  try {
    engine::RenderPipeline::RenderCamera(*camera);
  } catch (const std::exception& e) {
    // The failure is logged and not passed on, so that the restoring below still runs; otherwise
    // the canvases would stay on the capture camera and layer.
    engine::Log::Error(std::string("[UIRtGrayscaleOverlay] The capture failed: ") + e.what());
  }
  camera->targetTexture = nullptr;
  RestoreCanvases(canvasStates);
  RestoreLayers();
  // Set after every capture because a change of screen size replaces the texture.
  overlayImage->SetTexture(captureRt->texture());
}

// The grey overlay is switched off for the next scene.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Scene, Quillmoor::SceneResetOrder::GreyOverlay,
                                      [] { UIRtGrayscaleOverlay::ResetState(); });

}  // namespace Game::UI
