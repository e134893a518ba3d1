#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SceneChanges.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
namespace {

// Whether the ray passes within the sphere around the box (with a little
// slack, so rounding never turns a hit away).
bool MayHitBox(const BoxCollider& box, const Ray& ray) {
  const BoxCollider::Bounds& bounds = box.WorldBounds();
  const glm::vec3 toCenter = bounds.center - ray.origin;
  const float along = std::max(0.0f, glm::dot(toCenter, ray.direction) / glm::dot(ray.direction, ray.direction));
  const glm::vec3 apart = toCenter - ray.direction * along;
  const float reach = bounds.radius * 1.001f + 1e-4f;
  return glm::dot(apart, apart) <= reach * reach;
}

// Slab test in the box's local space; the distance is measured in world units.
bool HitBox(const BoxCollider& box, const Ray& ray, float& distance, glm::vec3& normal) {
  const Transform& t = box.transform();
  glm::mat4 toLocal = t.worldToLocalMatrix();
  glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f)) - box.center;
  glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
  glm::vec3 half = glm::abs(box.size) * 0.5f;
  float tMin = 0.0f, tMax = std::numeric_limits<float>::infinity();
  int axisHit = -1;
  float sign = 1.0f;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(direction[axis]) < 1e-9f) {
      if (origin[axis] < -half[axis] || origin[axis] > half[axis]) return false;
      continue;
    }
    float inv = 1.0f / direction[axis];
    float t0 = (-half[axis] - origin[axis]) * inv;
    float t1 = (half[axis] - origin[axis]) * inv;
    float s = -1.0f;
    if (t0 > t1) {
      std::swap(t0, t1);
      s = 1.0f;
    }
    if (t0 > tMin) {
      tMin = t0;
      axisHit = axis;
      sign = s;
    }
    tMax = std::min(tMax, t1);
    if (tMin > tMax) return false;
  }
  // The local parameter runs along the local direction; convert it to world distance.
  glm::vec3 localPoint = origin + direction * tMin + box.center;
  glm::vec3 worldPoint = t.TransformPoint(localPoint);
  distance = glm::length(worldPoint - ray.origin);
  glm::vec3 localNormal(0.0f);
  if (axisHit >= 0) localNormal[axisHit] = sign;
  normal = axisHit >= 0 ? glm::normalize(glm::vec3(glm::transpose(toLocal) * glm::vec4(localNormal, 0.0f)))
                        : -ray.direction;
  return true;
}

}  // namespace

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
  bool found = false;
  float best = maxDistance;
  for (BoxCollider* box : BoxCollider::All()) {
    // The cheapest questions first: most boxes are off the mask or away from the ray.
    if (!mask.Contains(box->gameObject()->layer()) || !MayHitBox(*box, ray)) continue;
    if (!box->isActiveAndEnabled() || box->IsDestroyRequested()) continue;
    float distance = 0.0f;
    glm::vec3 normal;
    if (!HitBox(*box, ray, distance, normal) || distance > best) continue;
    best = distance;
    found = true;
    hit.collider = box;
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
  }
  return found;
}

bool Physics::ChangedCollidersMayMeet(uint64_t seen, const Ray& ray, LayerMask mask) {
  if (SceneChanges::count == seen) return false;
  if (SceneChanges::count < seen) return true;  // the count started again
  for (const BoxCollider* box : BoxCollider::All())
    if (box->transform().placeChanged() > seen && mask.Contains(box->gameObject()->layer()) && MayHitBox(*box, ray))
      return true;
  return false;
}

}  // namespace engine
