#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/camera/CameraImpulse.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
int& BlendingBrains() {
  static int count = 0;
  return count;
}
}  // namespace

bool CameraBrain::AnyBlending() { return BlendingBrains() > 0; }

void CameraBrain::SetBlending(bool on) {
  if (on == blending_) return;
  blending_ = on;
  BlendingBrains() += on ? 1 : -1;
}

void CameraBrain::OnDisable() { SetBlending(false); }

void CameraBrain::LateUpdate() {
  Camera* camera = GetComponent<Camera>();
  VirtualCamera* live = VirtualCamera::Live();
  if (!camera || !live) return;
  Transform& self = transform();
  if (live != live_.Get()) {
    // The first camera is simply taken; later changes blend from wherever the view is.
    if (hadLive_ && defaultBlend > 0.0f) {
      SetBlending(true);
      blendTime_ = 0.0f;
      fromPosition_ = self.position() - lastShake_;
      fromRotation_ = self.rotation();
      fromFov_ = camera->fieldOfView;
    }
    live_ = live;
    hadLive_ = true;
  }
  glm::vec3 position = live->transform().position();
  glm::quat rotation = live->transform().rotation();
  float fov = live->fieldOfView;
  if (blending_) {
    blendTime_ += Time::deltaTime;
    float t = std::clamp(blendTime_ / defaultBlend, 0.0f, 1.0f);
    float eased = t * t * (3.0f - 2.0f * t);
    position = glm::mix(fromPosition_, position, eased);
    rotation = glm::slerp(fromRotation_, rotation, eased);
    fov = glm::mix(fromFov_, fov, eased);
    if (t >= 1.0f) SetBlending(false);
  }
  lastShake_ = CameraImpulse::CurrentOffset();
  self.SetPosition(position + lastShake_);
  self.SetRotation(rotation);
  camera->fieldOfView = fov;
}

}  // namespace engine
