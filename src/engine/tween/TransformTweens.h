// Tweens of a game object's transform: move (world or local), scale, rotate by
// euler angles (degrees, the shorter way round each axis) or to a quaternion, and
// position and rotation shakes. Each tween has the transform as its target, so
// Tweens::Kill(&transform) stops them, and ends silently when the object is
// destroyed.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Transform.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

ValueTweenPtr<glm::vec3> MoveTo(Transform& transform, const glm::vec3& world, float duration);
ValueTweenPtr<glm::vec3> LocalMoveTo(Transform& transform, const glm::vec3& local, float duration);
ValueTweenPtr<glm::vec3> ScaleTo(Transform& transform, const glm::vec3& scale, float duration);
ValueTweenPtr<glm::vec3> ScaleTo(Transform& transform, float uniformScale, float duration);
ValueTweenPtr<glm::vec3> RotateTo(Transform& transform, const glm::vec3& worldEulerDegrees, float duration);
ValueTweenPtr<glm::vec3> LocalRotateTo(Transform& transform, const glm::vec3& localEulerDegrees, float duration);
ValueTweenPtr<glm::quat> RotateTo(Transform& transform, const glm::quat& world, float duration);
ValueTweenPtr<glm::quat> LocalRotateTo(Transform& transform, const glm::quat& local, float duration);

// Shake the local position (units) or the local rotation (degrees per axis).
std::shared_ptr<ShakeTween> ShakePosition(Transform& transform, float duration, const ShakeSettings& settings);
std::shared_ptr<ShakeTween> ShakeRotation(Transform& transform, float duration, const ShakeSettings& settings);

}  // namespace engine::tween
