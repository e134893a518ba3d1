/*
 * Moves canvases onto a capture camera, later puts their saved settings back, and works out the
 * capture texture's size.
 */
#include "effects/screen/CanvasCapture.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace Game::UI {

void RecordAndRetarget(engine::ui::Canvas& canvas, engine::Camera& camera, std::vector<CanvasState>& states) {
  // Saved before the world-space test, so such a canvas is recorded too, though nothing on it
  // changes.
  states.push_back({engine::Ref<engine::ui::Canvas>(&canvas), canvas.renderMode, canvas.worldCamera, canvas.planeDistance});
  if (canvas.renderMode == engine::ui::RenderMode::WorldSpace) return;
  canvas.renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &camera;
  canvas.planeDistance = camera.nearClipPlane + 0.5f;
}

void RestoreCanvases(std::vector<CanvasState>& states) {
  // Last to first, so a canvas recorded twice ends with its first, original settings.
  for (auto it = states.rbegin(); it != states.rend(); ++it) {
    engine::ui::Canvas* canvas = it->canvas.Get();
    if (!canvas) continue;
    canvas->renderMode = it->renderMode;
    canvas->worldCamera = it->worldCamera;
    canvas->planeDistance = it->planeDistance;
  }
  states.clear();
}

glm::ivec2 CaptureTextureSize(glm::ivec2 screen, int downSample) {
  const int divisor = std::max(downSample, 1);
  // A 1920 x 1080 screen at 2 gives 960 x 540; a side of 40 at 4 gives 10, raised to 16.
  return glm::max(screen / divisor, glm::ivec2(16));
}

}  // namespace Game::UI
