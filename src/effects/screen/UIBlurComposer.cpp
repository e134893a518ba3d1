/*
 * Captures the listed canvases with a camera of its own, blurs the picture and gives it to an
 * image. CaptureNow does the whole run: it refreshes the camera and textures, moves the canvases
 * onto the camera, renders, puts the canvases back and blurs. OnEnable and LateUpdate decide when
 * that happens. The camera and both textures are kept between captures, and OnDestroy lets them
 * go.
 */
#include "effects/screen/UIBlurComposer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"

namespace Game::UI {

engine::Camera* UIBlurComposer::Source() const {
  if (engine::Camera* camera = sourceGameCamera.Get()) return camera;
  return engine::Camera::main();
}

void UIBlurComposer::Awake() {
  EnsureCaptureCamera();
  EnsureTextures();
}

void UIBlurComposer::EnsureCaptureCamera() {
  if (!captureCamera) {
    engine::GameObject* object = engine::GameObject::Create("UIBlurCaptureCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    // Stays disabled because CaptureNow renders it by hand through RenderCamera.
    camera->SetEnabled(false);
    captureCamera = camera;
  }
  engine::Camera* source = Source();
  if (!source) return;
  engine::Camera& camera = *captureCamera;
  // Copied again for each capture, so the view follows a game camera that moves or zooms.
  camera.transform().SetPosition(source->transform().position());
  camera.transform().SetRotation(source->transform().rotation());
  camera.fieldOfView = source->fieldOfView;
  camera.nearClipPlane = source->nearClipPlane;
  camera.farClipPlane = source->farClipPlane;
  camera.orthographic = source->orthographic;
  camera.orthographicSize = source->orthographicSize;
  camera.backgroundColor = source->backgroundColor;
  camera.cullingMask = source->cullingMask;
}

void UIBlurComposer::EnsureTextures() {
  const glm::ivec2 size = CaptureTextureSize(engine::Input::ScreenSize(), downSample);
  auto fits = [&](const std::shared_ptr<engine::RenderTexture>& rt) {
    return rt && rt->width() == size.x && rt->height() == size.y;
  };
  // Both are remade when either is missing or the screen size or downSample has changed the
  // result, so the two stay equal in size.
  if (fits(captureRt) && fits(blurRt)) return;
  auto make = [&](const char* name) {
    auto rt = engine::RenderTexture::Create(size.x, size.y, name);
    rt->depth = 24;
    rt->SetFilterMode(engine::FilterMode::Bilinear);
    rt->SetWrapMode(engine::WrapMode::Clamp);
    return rt;
  };
  captureRt = make("UIBlur_CaptureRT");
  blurRt = make("UIBlur_BlurRT");
}

void UIBlurComposer::OnEnable() {
  // Zero makes the first LateUpdate due at once.
  nextCaptureTime = 0.0;
  if (autoCaptureOnEnable) CaptureNow();
}

void UIBlurComposer::LateUpdate() {
  if (!captureEveryFrame) return;
  const double now = useUnscaledTime ? engine::Time::unscaledTime : engine::Time::time;
  if (now < nextCaptureTime) return;
  CaptureNow();
  // Counted from now and not from the time that was due, so a long frame causes no burst of
  // captures. An interval of 0 captures on every frame.
  nextCaptureTime = now + std::max(captureInterval, 0.0f);
}

void UIBlurComposer::OnDisable() {
  // The textures stay for the next enable; only the image lets go of its picture.
  if (engine::ui::RawImage* image = targetRawImage.Get()) image->SetTexture(nullptr);
}

void UIBlurComposer::OnDestroy() {
  captureRt.reset();
  blurRt.reset();
  // The camera's object was created without a parent, so it has to be destroyed by hand.
  if (engine::Camera* camera = captureCamera.Get()) engine::Destroy(camera->gameObject());
}

void UIBlurComposer::CaptureNow() {
  engine::Camera* source = Source();
  engine::ui::RawImage* image = targetRawImage.Get();
  if (!source || !image || !blurMaterial) {
    engine::Log::Warning("[UIBlurComposer] Missing sourceGameCamera/targetRawImage/blurMaterial.");
    return;
  }
  EnsureCaptureCamera();
  EnsureTextures();
  engine::Camera& camera = *captureCamera;
  for (auto& ref : includeCanvases) {
    engine::ui::Canvas* canvas = ref.Get();
    if (!canvas || !canvas->isActiveAndEnabled()) continue;
    RecordAndRetarget(*canvas, camera, canvasStates);
  }
  camera.targetTexture = captureRt;
  engine::RenderPipeline::RenderCamera(camera);
  camera.targetTexture = nullptr;
  // Done right after the render, before the blur, so the canvases are on the capture camera for
  // that one render. It also empties canvasStates for the next capture.
  RestoreCanvases(canvasStates);
  Blur(*captureRt, *blurRt);
  image->SetTexture(blurRt->texture());
}

void UIBlurComposer::Blur(engine::RenderTexture& source, engine::RenderTexture& destination) {
  engine::Material& material = *blurMaterial;
  material.SetFloat(BlurRadiusProperty, blurRadius);
  engine::RenderTexture first(source.width(), source.height(), "UIBlur_Temp0");
  engine::RenderTexture second(source.width(), source.height(), "UIBlur_Temp1");
  engine::Graphics::Blit(&source, first);
  // Each round blurs sideways into second and then vertically back into first, so first holds the
  // result after any number of rounds, even none. With blurRadius 1.2 the two default rounds use
  // 1.2 and 1.8.
  for (int i = 0; i < blurIterations; ++i) {
    const float r = blurRadius + 0.6f * static_cast<float>(i);
    material.SetVector(BlurDirectionProperty, {r, 0, 0, 0});
    engine::Graphics::Blit(&first, second, &material, 0);
    material.SetVector(BlurDirectionProperty, {0, r, 0, 0});
    engine::Graphics::Blit(&second, first, &material, 0);
  }
  engine::Graphics::Blit(&first, destination);
}

}  // namespace Game::UI
