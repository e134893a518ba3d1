#include "cards/drag/CardDragReceiverBase.h"

#include <algorithm>

#include "cards/CardDriver.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "framework/input/MyInput.h"

namespace Game::Cards {

void CardDragReceiverBase::Awake() {
  if (!driver) driver = GetComponent<CardDriver>();
}

void CardDragReceiverBase::StoreBeginTransform() {
  beginPos = transform().position();
  beginRot = transform().rotation();
}

void CardDragReceiverBase::ReturnToBeginTransform() {
  transform().SetRotation(beginRot);
  engine::tween::MoveTo(transform(), beginPos, ReturnSeconds);
}

glm::quat CardDragReceiverBase::CalculateRotation(const glm::vec3& velocity, float strength) const {
  const float x = std::clamp(velocity.z * -100.0f * strength * 10.0f, -MaxTiltDegrees, MaxTiltDegrees);
  const float z = std::clamp(velocity.x * 100.0f * strength * 10.0f, -MaxTiltDegrees, MaxTiltDegrees);
  const glm::quat target = engine::Transform::EulerToQuat(glm::vec3(x, 0.0f, z));
  const float fraction = std::clamp(engine::Time::deltaTime * TiltFollowRate, 0.0f, 1.0f);
  return glm::slerp(transform().rotation(), target, fraction);
}

void CardDragReceiverBase::FollowPointer(float strength) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || !MyInput::IsMatched("")) return;
  engine::RaycastHit hit;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
  if (!engine::Physics::Raycast(ray, hit, RayDistance, engine::LayerMask::GetMask({DesktopLayer}))) return;
  const glm::vec3 position = hit.point + DragOffset;
  // A displacement per frame, divided by the time scale as the lean's follow
  // rate is multiplied by it. With the clock stopped nothing is divided (it
  // would give no number at all) and the card does not lean.
  glm::vec3 velocity(0.0f);
  if (engine::Time::timeScale > 0.0f) velocity = (position - transform().position()) / engine::Time::timeScale;
  transform().SetPosition(position);
  transform().SetRotation(CalculateRotation(velocity, strength));
}

}  // namespace Game::Cards
