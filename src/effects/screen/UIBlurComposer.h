// A frosted copy of the interface behind a window: the listed canvases are
// drawn small into a texture by a capture camera that copies the game camera,
// blurred in a few separable passes of the blur material, and shown in an image.
#pragma once
#include <memory>
#include <vector>

#include "effects/screen/CanvasCapture.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
namespace ui {
class Canvas;
class RawImage;
}  // namespace ui
}  // namespace engine

namespace Game::UI {

class UIBlurComposer : public engine::Behaviour {
 public:
  static constexpr const char* BlurRadiusProperty = "_BlurRadius";
  static constexpr const char* BlurDirectionProperty = "_BlurDirection";

  // The camera whose settings the capture copies; the main camera when missing.
  engine::Ref<engine::Camera> sourceGameCamera;
  std::vector<engine::Ref<engine::ui::Canvas>> includeCanvases;
  engine::Ref<engine::ui::RawImage> targetRawImage;
  bool autoCaptureOnEnable = true;
  bool captureEveryFrame = false;
  float captureInterval = 0.0f;  // seconds, not below 0
  bool useUnscaledTime = true;
  std::shared_ptr<engine::Material> blurMaterial;
  int downSample = 2;        // 1 to 4
  int blurIterations = 2;    // 1 to 4
  float blurRadius = 1.2f;   // 0.2 to 4

  void CaptureNow();

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  engine::Camera* CaptureCamera() const { return captureCamera.Get(); }
  const std::shared_ptr<engine::RenderTexture>& CaptureTexture() const { return captureRt; }
  const std::shared_ptr<engine::RenderTexture>& BlurTexture() const { return blurRt; }

 private:
  engine::Camera* Source() const;
  void EnsureCaptureCamera();
  void EnsureTextures();
  void Blur(engine::RenderTexture& source, engine::RenderTexture& destination);

  engine::Ref<engine::Camera> captureCamera;
  std::shared_ptr<engine::RenderTexture> captureRt;
  std::shared_ptr<engine::RenderTexture> blurRt;
  double nextCaptureTime = 0.0;
  std::vector<CanvasState> canvasStates;
};

}  // namespace Game::UI
