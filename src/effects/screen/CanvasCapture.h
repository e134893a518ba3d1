// What a capture of canvases changes and puts back: each canvas's render mode,
// camera and plane distance, and the layer of every object moved into the
// capture camera's layer. Restoring puts back everything recorded, in reverse.
#pragma once
#include <map>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace Game::UI {

struct CanvasState {
  engine::Ref<engine::ui::Canvas> canvas;
  engine::ui::RenderMode renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
  engine::Camera* worldCamera = nullptr;
  float planeDistance = 100.0f;
};

// Records the canvas and, when it draws on the screen, puts it on the camera at
// the camera's near plane + 0.5.
void RecordAndRetarget(engine::ui::Canvas& canvas, engine::Camera& camera, std::vector<CanvasState>& states);
void RestoreCanvases(std::vector<CanvasState>& states);

// The size of a capture texture for a screen: each side divided (whole-number
// division) by the down-sampling, at least 16.
glm::ivec2 CaptureTextureSize(glm::ivec2 screen, int downSample = 1);

}  // namespace Game::UI
