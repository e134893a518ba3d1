/*
 * Pairs left presses by time and distance, holding the first press until a second arrives.
 */
#include "framework/input/DoubleClickDetector.h"

#include "engine/Input.h"
#include "engine/Time.h"

namespace Quillmoor {

void DoubleClickDetector::Update() {
  IsDoubleClick = false;
  if (!engine::Input::GetMouseButtonDown(0)) return;
  const float t = static_cast<float>(engine::Time::time);
  const glm::vec2 p(engine::Input::mousePosition());
  if (lastClickTime > 0.0f && t - lastClickTime <= maxTimeBetweenClicks) {
    if (glm::distance(lastClickPosition, p) <= maxClickDistance) OnDoubleClick();
    // Runs even when the second press was too far away, so that press starts no pair.
    lastClickTime = -1.0f;
    return;
  }
  lastClickPosition = p;
  lastClickTime = t;
}

}  // namespace Quillmoor
