// A virtual camera is a pose (its object's transform) and a field of view that
// the output camera may take. Of all live ones the highest priority is shown,
// equal priorities going to the most recently enabled, so a state can take the
// view by raising its camera's priority and give it back by lowering it.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class VirtualCamera : public Behaviour {
 public:
  VirtualCamera();
  ~VirtualCamera() override;

  int priority = 10;
  float fieldOfView = 60.0f;

  void OnEnable() override;

  // The camera to show now; none when no virtual camera is live.
  static VirtualCamera* Live();
  static const std::vector<VirtualCamera*>& All();

 private:
  uint64_t enabledSequence_ = 0;
};

}  // namespace engine
