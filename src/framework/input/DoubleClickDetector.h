// A scene component that raises a flag for the one frame in which a left click
// follows the previous one closely in time and place. A double click uses up
// both clicks, so a third quick click starts a new pair.
#pragma once
#include <glm/glm.hpp>

#include "engine/Behaviour.h"

namespace Quillmoor {

class DoubleClickDetector : public engine::Behaviour {
 public:
  float maxTimeBetweenClicks = 0.3f;
  float maxClickDistance = 20.0f;  // screen pixels
  float lastClickTime = -1.0f;     // -1: no click waiting for a partner
  glm::vec2 lastClickPosition{0.0f};

  static inline bool IsDoubleClick = false;

  void Update() override;
  void OnDoubleClick() { IsDoubleClick = true; }
};

}  // namespace Quillmoor
