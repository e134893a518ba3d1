/*
 * Picks the active camera from the setting on Awake and follows later changes through a listener
 * that lives until OnDestroy.
 */
#include "framework/camera/CameraGroup.h"

#include <utility>

#include "engine/camera/VirtualCamera.h"
#include "framework/UserSetting.h"

void CameraGroup::Awake() {
  mainCamera = Quillmoor::UserSetting::IsCameraFixed() ? cameraFixed : cameraUnFixed;
  // The listener holds a Ref, so a call that comes after this object has gone does nothing.
  engine::Ref<CameraGroup> live(this);
  listener_ = Quillmoor::UserSetting::AddCameraFixedChangeListener([live](bool isFixed) {
    if (live) live->OnCameraFixedChange(isFixed);
  });
}

void CameraGroup::OnDestroy() { Quillmoor::UserSetting::RemoveCameraFixedChangeListener(listener_); }

void CameraGroup::SetPriority(int priority) {
  if (engine::VirtualCamera* camera = mainCamera.Get()) camera->priority = priority;
}

void CameraGroup::OnCameraFixedChange(bool isFixed) {
  engine::VirtualCamera* active = mainCamera.Get();
  if (isFixed && active == cameraUnFixed.Get()) Swap(cameraFixed.Get(), cameraUnFixed.Get());
  else if (!isFixed && active == cameraFixed.Get()) Swap(cameraUnFixed.Get(), cameraFixed.Get());
}

void CameraGroup::Swap(engine::VirtualCamera* to, engine::VirtualCamera* from) {
  mainCamera = to;
  // With 10 on the active camera and 5 on the other, the newly active one gets 10.
  if (to && from) std::swap(to->priority, from->priority);
}
