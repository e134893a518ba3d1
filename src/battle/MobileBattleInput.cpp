/*
 * Recognises one finger's vertical swipe and reports it in the frame the touch ends. Both queries
 * go through UpdateTouchState, which reads the touches at most once a frame and keeps the result
 * in static state. One of them has to be called every frame, because a touch is only followed if
 * its Began phase is seen.
 */
#include "battle/MobileBattleInput.h"

#include <cmath>

#include "battle/IDraggable.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ResetList.h"
#include "engine/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace Game::Scene::Battle {

namespace {
constexpr float kDraggableRayDistance = 100.0f;
}

bool MobileBattleInput::Forward() {
  UpdateTouchState();
  return swipeForwardTriggered;
}

bool MobileBattleInput::BackWard() {
  UpdateTouchState();
  return swipeBackwardTriggered;
}

void MobileBattleInput::Reset() {
  trackedFingerId = -1;
  // No frame has this number, so the next query reads the touches again even within the current
  // frame.
  touchStateFrame = -1;
  touchStartPosition = glm::vec2(0.0f);
  swipeForwardTriggered = false;
  swipeBackwardTriggered = false;
  ignoreCurrentTouch = false;
}

bool MobileBattleInput::IsOverUI(int) {
  // The event system follows the first pointer; no event system means not over.
  engine::ui::EventSystem* system = engine::ui::EventSystem::current();
  return system && system->IsPointerOverGameObject();
}

// A missing camera, a missing Card layer or a ray that hits nothing all answer false, which leaves
// the touch free to become a swipe. The mask keeps objects on other layers from blocking the ray.
bool MobileBattleInput::StartsOnDraggableCard(const glm::vec2& screenPoint) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  if (engine::LayerMask::NameToLayer("Card") < 0) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, kDraggableRayDistance,
                                engine::LayerMask::GetMask({"Card"})))
    return false;
  engine::GameObject* object = hit.gameObject();
  // The collider may sit on a child of the card, so the parents are searched too. A card that
  // cannot be dragged at the moment does not hold back a swipe.
  IDraggable* draggable = object ? object->GetComponentInParent<IDraggable>() : nullptr;
  return draggable && draggable->IsDraggable();
}

void MobileBattleInput::UpdateTouchState() {
  // Lets Forward and BackWard be asked in the same frame. Without this, the second call would
  // clear the flags and, with the finger already released, lose the swipe.
  if (touchStateFrame == engine::Time::frameCount) return;
  swipeForwardTriggered = false;
  swipeBackwardTriggered = false;
  touchStateFrame = engine::Time::frameCount;

  const auto& touches = engine::Input::touches();
  // Also drops a followed finger whose end was never seen.
  if (touches.empty()) {
    ignoreCurrentTouch = false;
    trackedFingerId = -1;
    return;
  }
  for (const engine::Touch& touch : touches) {
    // A finger that lands later takes over from the one being followed, and its own start point
    // counts.
    if (touch.phase != engine::TouchPhase::Began) continue;
    trackedFingerId = touch.fingerId;
    touchStartPosition = touch.position;
    // Decided once at the start and kept, because a dragged card may be far from its first place
    // when the finger lifts.
    ignoreCurrentTouch = IsOverUI(touch.fingerId) || StartsOnDraggableCard(touch.position);
    break;
  }
  if (trackedFingerId < 0) return;
  const engine::Touch* followed = nullptr;
  for (const engine::Touch& touch : touches)
    if (touch.fingerId == trackedFingerId) followed = &touch;
  if (!followed) return;
  if (followed->phase != engine::TouchPhase::Ended && followed->phase != engine::TouchPhase::Canceled) return;

  if (!ignoreCurrentTouch && !IsOverUI(followed->fingerId)) {
    const float dy = followed->position.y - touchStartPosition.y;
    const float dx = std::abs(followed->position.x - touchStartPosition.x);
    // The movement must be long enough and steeper than 45 degrees. With dy = 100, a dx of 60 is a
    // forward swipe, while a dx of 100 or more is none.
    if (std::abs(dy) >= SwipeThresholdPixels && std::abs(dy) > dx) {
      if (dy > 0.0f) swipeForwardTriggered = true;
      else swipeBackwardTriggered = true;
    }
  }
  ignoreCurrentTouch = false;
  trackedFingerId = -1;
}

// The tracked touch, on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { MobileBattleInput::Reset(); });

}  // namespace Game::Scene::Battle
