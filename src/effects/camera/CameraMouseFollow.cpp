/*
 * Offsets the camera from the aim captured in Start, in proportion to the pointer's distance from
 * the screen centre.
 */
#include "effects/camera/CameraMouseFollow.h"

#include "engine/Input.h"
#include "engine/Transform.h"
#include "framework/input/MyInput.h"

void CameraMouseFollow::Start() {
  composer = Recomposer{};
  aim_ = transform().localRotation();
}

void CameraMouseFollow::Update() {
  const glm::vec2 mouse = MyInput::MousePosition("");
  // Another handle holds the gate: the composition keeps its last place.
  if (mouse == glm::vec2(0.0f)) return;
  const glm::vec2 screen = glm::vec2(engine::Input::ScreenSize());
  const float halfW = screen.x / 2.0f, halfH = screen.y / 2.0f;
  if (halfW <= 0.0f || halfH <= 0.0f) return;
  // On a screen 1920 wide, x = 1440 gives -0.5, and the default Xscale and strength turn that into
  // a pan of 1 degree.
  composer.pan = Xscale * followStrength * (-(mouse.x - halfW) / halfW);
  composer.tilt = -(mouse.y - halfH) / halfH * followStrength * YScale;
  // Built on the starting aim rather than the current rotation, so offsets do not add up from
  // frame to frame.
  transform().SetLocalRotation(aim_ * glm::quat(glm::radians(glm::vec3(composer.tilt, composer.pan, 0.0f))));
}
