// A pair of virtual cameras for one view, a fixed one and a free one, of which
// the one the player's camera-fixed setting names is active. A change of the
// setting swaps the two cameras' priorities, so the live view follows at once;
// a change to the state already in force does nothing.
#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class VirtualCamera;
}

class CameraGroup : public engine::Behaviour {
 public:
  engine::Ref<engine::VirtualCamera> cameraFixed;
  engine::Ref<engine::VirtualCamera> cameraUnFixed;
  engine::Ref<engine::VirtualCamera> mainCamera;

  void Awake() override;
  void OnDestroy() override;

  // The active camera's priority; the other keeps its own.
  void SetPriority(int priority);
  void OnCameraFixedChange(bool isFixed);

 private:
  void Swap(engine::VirtualCamera* to, engine::VirtualCamera* from);
  int listener_ = 0;
};
