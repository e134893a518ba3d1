// The desk's mouse-look camera: the raw mouse axes turn it, its yaw and pitch
// held within their limits. The start angles are taken as the transform stores
// them (0 to 360 degrees), so a camera tilted up by 10 degrees (350) is clamped
// to the upper pitch limit on its first frame.
#pragma once
#include <glm/glm.hpp>

#include "engine/Behaviour.h"

class CameraController : public engine::Behaviour {
 public:
  float mouseSensitivity = 100.0f;
  float minVerticalAngle = -30.0f;
  float maxVerticalAngle = 30.0f;
  float minHorizontalAngle = -45.0f;
  float maxHorizontalAngle = 45.0f;
  float xRotation = 0.0f;
  float yRotation = 0.0f;
  glm::vec2 currentRotation{0.0f};

  void Start() override;
  void Update() override;
};
