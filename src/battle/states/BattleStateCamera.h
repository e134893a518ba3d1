// The battle states raise their own virtual camera while current and drop it
// when left; the camera may be missing in a headless board, so every change
// goes through this one null-safe helper.
#pragma once
#include "engine/Object.h"
#include "engine/camera/VirtualCamera.h"

namespace Game::Scene::Battle {

inline void SetCameraPriority(const engine::Ref<engine::VirtualCamera>& camera, int priority) {
  if (engine::VirtualCamera* live = camera.Get()) live->priority = priority;
}

}  // namespace Game::Scene::Battle
