// Destroys its object once KillTime seconds of scaled time have passed since it
// was enabled (short-lived effects).
#pragma once
#include "engine/Behaviour.h"

namespace Quillmoor {

class TimeKill : public engine::Behaviour {
 public:
  float KillTime = 0.0f;
  float KillTimer = 0.0f;

  void OnEnable() override;
  void Update() override;
};

}  // namespace Quillmoor
