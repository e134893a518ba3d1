#include "engine/camera/CameraBrain.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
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
  auto& brains = BlendingBrains();
  if (brains.empty()) return;
  if (brains.size() == 1) {
    CameraBrain* brain = brains.front();
    if (!brain->isActiveAndEnabled()) return;
    // Alone and unheard: another blending view might hang under this one, and
    // the sound may hear where a listener on it stands; with either, every
    // frame places it.
    if (!AudioSystem::HearsPlaces() && brain->PassIdleFrameUnplaced()) return;
    brain->LateUpdate();
    return;
  }
  // A copy: a blend that ends leaves the list.
  const std::vector<CameraBrain*> blending = brains;
  for (CameraBrain* brain : blending)
    if (brain->blending_ && brain->isActiveAndEnabled()) brain->LateUpdate();
}

void CameraBrain::ShowIdleFrames() {
  if (!viewsBehind_) return;
  viewsBehind_ = false;
  const auto& brains = BlendingBrains();
  for (size_t i = 0; i < brains.size(); ++i) brains[i]->PlaceLeftBehind();
}

void CameraBrain::SetBlending(bool on) {
  if (on == blending_) return;
  blending_ = on;
  auto& brains = BlendingBrains();
  if (on) brains.push_back(this);
  else std::erase(brains, this);
}

void CameraBrain::OnDisable() {
  PlaceLeftBehind();
  SetBlending(false);
}

bool CameraBrain::PassIdleFrameUnplaced() {
  // What LateUpdate would place the view by, unchanged since the last
  // placement: the same cameras, the live one where it stood then, the same
  // field of view and blend length. The shake is a function of the time alone.
  Camera* camera = GetComponent<Camera>();
  if (!camera || camera != taken_.camera.Get()) return false;
  VirtualCamera* live = VirtualCamera::Live();
  if (!live || live != live_.Get()) return false;
  if (live->transform().placeChanged() != taken_.livePlace || live->fieldOfView != taken_.fov ||
      defaultBlend != taken_.blend)
    return false;
  // The frame the blend ends is placed as it comes, so that the view settles where every frame leaves it.
  const float blendTime = blendTime_ + Time::deltaTime;
  if (std::clamp(blendTime / defaultBlend, 0.0f, 1.0f) >= 1.0f) return false;
  blendTime_ = blendTime;
  lastShake_ = CameraImpulse::CurrentOffset();
  placementBehind_ = true;
  viewsBehind_ = true;
  return true;
}

void CameraBrain::PlaceLeftBehind() {
  if (!placementBehind_) return;
  placementBehind_ = false;
  PlaceTaken(taken_.camera.Get());
  settled_.selfPlace = transform().placeChanged();
}

void CameraBrain::LateUpdate() {
  PlaceLeftBehind();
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
  const Transform& seen = live->transform();
  if (taken_.camera.Get() != camera) taken_.camera = camera;
  taken_.livePlace = seen.placeChanged();
  taken_.position = seen.position();
  taken_.rotation = seen.rotation();
  taken_.fov = live->fieldOfView;
  taken_.blend = defaultBlend;
  if (blending_) blendTime_ += Time::deltaTime;
  lastShake_ = shake;
  PlaceTaken(camera);
  settled_ = {true, camera, live, live->transform().placeChanged(), self.placeChanged(), live->fieldOfView};
}

void CameraBrain::PlaceTaken(Camera* camera) {
  glm::vec3 position = taken_.position;
  glm::quat rotation = taken_.rotation;
  float fov = taken_.fov;
  if (blending_) {
    float t = std::clamp(blendTime_ / taken_.blend, 0.0f, 1.0f);
    float eased = t * t * (3.0f - 2.0f * t);
    position = glm::mix(fromPosition_, position, eased);
    rotation = glm::slerp(fromRotation_, rotation, eased);
    fov = glm::mix(fromFov_, fov, eased);
    if (t >= 1.0f) SetBlending(false);
  }
  Transform& self = transform();
  self.SetPosition(position + lastShake_);
  self.SetRotation(rotation);
  if (camera) camera->fieldOfView = fov;
}

}  // namespace engine
