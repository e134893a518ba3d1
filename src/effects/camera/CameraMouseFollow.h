// Lets the live virtual camera drift with the mouse: a recomposition applied
// after the camera's own aim, panning and tilting it by up to followStrength
// degrees towards the pointer. The mouse is read through the input gate for
// ordinary gameplay; while a panel holds the input the composition stays where
// it was instead of springing back to the centre.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Behaviour.h"

class CameraMouseFollow : public engine::Behaviour {
 public:
  // The recomposer: pan and tilt in degrees on top of the camera's aim.
  struct Recomposer {
    float followAttachment = 1.0f;
    float lookAtAttachment = 1.0f;
    float zoomScale = 1.0f;
    float pan = 0.0f;
    float tilt = 0.0f;
  };

  Recomposer composer;
  float followStrength = 2.0f;
  float Xscale = -1.0f;
  float YScale = 1.0f;

  void Start() override;
  void Update() override;

 private:
  glm::quat aim_{1.0f, 0.0f, 0.0f, 0.0f};
};
