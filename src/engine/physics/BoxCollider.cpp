#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/Transform.h"

namespace engine {
namespace {
// Made before the program starts, so that asking for it needs no first-use check.
constinit std::vector<BoxCollider*> theRegistry;
std::vector<BoxCollider*>& Registry() { return theRegistry; }
}  // namespace

BoxCollider::BoxCollider() { Registry().push_back(this); }

BoxCollider::~BoxCollider() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<BoxCollider*>& BoxCollider::All() { return Registry(); }

const BoxCollider::Bounds& BoxCollider::WorldBounds() const {
  // A box resized notes the change, which moves the stamp on too.
  const uint64_t stamp = transform().placeChanged();
  if (hasBounds_ && boundsStamp_ == stamp) return bounds_;
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  // Every corner lies within the half sizes along the box's world axes of the centre.
  const glm::vec3 half = glm::abs(size) * 0.5f;
  float radius = 0.0f;
  for (int axis = 0; axis < 3; ++axis) radius += glm::length(glm::vec3(toWorld[axis])) * half[axis];
  bounds_ = {glm::vec3(toWorld * glm::vec4(center, 1.0f)), radius};
  hasBounds_ = true;
  boundsStamp_ = stamp;
  return bounds_;
}

}  // namespace engine
