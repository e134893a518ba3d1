#include "engine/camera/CameraBrain.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/camera/CameraImpulse.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
// Every brain that is blending; a brain leaves the list as its blend ends or it is switched off.
std::vector<CameraBrain*>& BlendingBrains() {
  static std::vector<CameraBrain*> brains;
  return brains;
}
}  // namespace

bool CameraBrain::AnyBlending() { return !BlendingBrains().empty(); }

void CameraBrain::PassIdleFrame() {
  // A copy: a blend that ends leaves the list.
  const std::vector<CameraBrain*> blending = BlendingBrains();
  for (CameraBrain* brain : blending)
    if (brain->blending_ && brain->isActiveAndEnabled()) brain->LateUpdate();
}

void CameraBrain::SetBlending(bool on) {
  if (on == blending_) return;
  blending_ = on;
  auto& brains = BlendingBrains();
  if (on) brains.push_back(this);
  else std::erase(brains, this);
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
  // Out of a blend, the view stands where the last frame left it while neither
  // camera moved or changed its field of view and no shake moved on.
  const glm::vec3 shake = CameraImpulse::CurrentOffset();
  if (!blending_ && settled_.made && settled_.camera == camera && settled_.live == live &&
      settled_.livePlace == live->transform().placeChanged() && settled_.selfPlace == self.placeChanged() &&
      settled_.fov == live->fieldOfView && camera->fieldOfView == live->fieldOfView && shake == lastShake_)
    return;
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
  lastShake_ = shake;
  self.SetPosition(position + lastShake_);
  self.SetRotation(rotation);
  camera->fieldOfView = fov;
  settled_ = {true, camera, live, live->transform().placeChanged(), self.placeChanged(), live->fieldOfView};
}

}  // namespace engine
