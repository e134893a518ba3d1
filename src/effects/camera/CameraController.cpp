/*
 * Turns mouse movement into a limited pitch and yaw. The angles live in fields that Start seeds
 * once; Update adds to them and writes the whole rotation back, with roll held at 0.
 */
#include "effects/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

// The angle as an Euler angle is stored: 0 to 360 degrees.
float Stored(float degrees) {
  // fmod keeps the sign of its input, so -10 stays -10 and then becomes 350, while 370 becomes 10.
  float a = std::fmod(degrees, 360.0f);
  return a < 0.0f ? a + 360.0f : a;
}

}  // namespace

void CameraController::Start() {
  const glm::vec3 euler = transform().localEulerAngles();
  xRotation = Stored(euler.x);
  yRotation = Stored(euler.y);
  currentRotation = glm::vec2(0.0f);
}

void CameraController::Update() {
  const float dt = engine::Time::deltaTime;
  // The stored angle itself is clamped, so no overshoot builds up and reversing the mouse at a
  // limit responds at once.
  yRotation = std::clamp(yRotation + engine::Input::GetAxis("Mouse X") * mouseSensitivity * dt, minHorizontalAngle,
                         maxHorizontalAngle);
  xRotation = std::clamp(xRotation - engine::Input::GetAxis("Mouse Y") * mouseSensitivity * dt, minVerticalAngle,
                         maxVerticalAngle);
  transform().SetLocalEulerAngles(glm::vec3(xRotation, yRotation, 0.0f));
}
