// Ray casts against box colliders: the nearest hit within a distance on the
// layers of a mask. Colliders are tested in their own space, so a turned or
// scaled box is hit where it is drawn. A ray starting inside a box hits it at 0.
#pragma once
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

#include "engine/physics/LayerMask.h"
#include "engine/render/Ray.h"

namespace engine {

class BoxCollider;
class GameObject;
class Transform;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  GameObject* gameObject() const;
  Transform* transform() const;
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      LayerMask mask = LayerMask::Everything());
  // Whether a collider on the mask that was made, switched, moved, turned or
  // scaled (itself or an object above it) after the scene change count `seen`
  // (SceneChanges) may now lie on the ray. When none may, a cast of that ray on
  // the mask hits what it hit then, provided that collider is still there and
  // has not changed itself: what changed away from the ray cannot be its
  // nearest hit. Far cheaper than the cast.
  static bool ChangedCollidersMayMeet(uint64_t seen, const Ray& ray, LayerMask mask);
};

}  // namespace engine
