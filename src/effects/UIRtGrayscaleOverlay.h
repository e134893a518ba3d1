// The boss screen effect over the interface: while on, every other canvas is
// captured in each drawn frame into a texture (moved for the moment onto a capture
// camera that sees only the "UI" layer) and that picture is shown in greys on a
// canvas above all others, in place of the coloured canvases (drawn under a
// half-transparent grey copy, their colour would show through). A persistent
// object made on first use carries it. It
// stays off while the player has forbidden the boss screen effect, and every
// scene load switches it off. The boss reaches it as the IScreenGreyOverlay service.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "effects/screen/CanvasCapture.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
class Transform;
namespace ui {
class Canvas;
class RawImage;
}  // namespace ui
}  // namespace engine

namespace Game::UI {

class UIRtGrayscaleOverlay : public engine::Behaviour {
 public:
  static constexpr const char* DefaultShader = "Hidden/UIRtGrayscale";
  // Above every canvas's sorting order.
  static constexpr int DrawOrder = 32767;
  static constexpr const char* CaptureLayer = "UI";
  static constexpr int FallbackLayer = 5;

  // On only while the boss screen effect setting allows it.
  static void SetEnabled(bool enabled);
  // Switches an existing overlay off; makes none.
  static void ResetState();
  // Registers the grey shader and offers SetEnabled as the boss's grey overlay
  // service; once at start-up.
  static void RegisterService();
  static bool IsEnabled();
  static UIRtGrayscaleOverlay* Instance() { return instance.Get(); }

  std::string grayscaleShader;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Read by tests and the screenshots.
  engine::Camera* CaptureCamera() const { return captureCamera.Get(); }
  const std::shared_ptr<engine::RenderTexture>& CaptureTexture() const { return captureRt; }
  engine::ui::Canvas* OverlayCanvas() const { return overlayCanvas.Get(); }
  engine::ui::RawImage* OverlayImage() const { return overlayImage.Get(); }

 private:
  void Apply(bool on);
  void EnsureOverlay();
  void EnsureCaptureCamera();
  void EnsureCaptureTexture();
  void CaptureAndPresent();
  void MoveTreeToLayer(engine::Transform& root, int layer);
  void RestoreLayers();

  static inline engine::Ref<UIRtGrayscaleOverlay> instance;
  engine::Ref<engine::Camera> captureCamera;
  std::shared_ptr<engine::RenderTexture> captureRt;
  engine::Ref<engine::ui::Canvas> overlayCanvas;
  engine::Ref<engine::ui::RawImage> overlayImage;
  std::shared_ptr<engine::Material> grayscaleMaterial;
  bool isEnabledOverlay = false;
  std::vector<CanvasState> canvasStates;
  std::map<engine::Transform*, int> layerStates;
  int drawerId_ = 0;
};

}  // namespace Game::UI
