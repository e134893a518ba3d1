// The battle scene's spare view of the board: a fixed and a free camera at the
// overview's pose, kept for a display that wants the board from the front. It
// stays under every other camera, so it never takes the live view on its own.
#pragma once
#include "engine/Object.h"
#include "framework/BaseMonoManager.h"
#include "framework/camera/CameraGroup.h"

namespace Game::Scene::Battle {

class BattleCameras : public Quillmoor::BaseMonoManager<BattleCameras> {
 public:
  engine::Ref<CameraGroup> displayCamera;
};

}  // namespace Game::Scene::Battle
