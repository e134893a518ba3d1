// A box that ray casts can hit: `center` and `size` in the object's local space,
// so it turns and scales with the object. Only enabled colliders on active
// objects are hit; the object's layer decides which masks see it.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"

namespace engine {

class BoxCollider : public Behaviour {
 public:
  BoxCollider();
  ~BoxCollider() override;

  // Set when the collider is made; a box resized later calls NoteChange(), so
  // that casts which skip an unchanged scene see it.
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  // Hittable from now on: counted as a change of the scene.
  void Awake() override { NoteChange(); }

  static const std::vector<BoxCollider*>& All();

  // A sphere in world space that holds the whole box: a ray that misses it
  // misses the box. Kept until the object moves or the box changes.
  struct Bounds {
    glm::vec3 center{0.0f};
    float radius = 0.0f;
  };
  const Bounds& WorldBounds() const;

 private:
  mutable Bounds bounds_;
  mutable bool hasBounds_ = false;
  mutable uint64_t boundsStamp_ = 0;
};

}  // namespace engine
