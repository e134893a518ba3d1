// Camera shakes: an impulse is a short decaying wobble added to the output
// camera's position. The wobble is a fixed sum of sines, not random, so a shake
// never draws from the shared generator whose state the run save keeps.
#pragma once
#include <glm/glm.hpp>

namespace engine {

class CameraImpulse {
 public:
  // Seconds an impulse lasts, and world units of movement per unit of force.
  static constexpr float kDuration = 0.5f;
  static constexpr float kUnitsPerForce = 0.05f;

  // An impulse along a velocity; the force alone shakes downwards first.
  static void Generate(const glm::vec3& velocity);
  static void Generate(float force) { Generate(glm::vec3(0.0f, -force, 0.0f)); }

  // The summed offset of the live impulses at the current game time.
  static glm::vec3 CurrentOffset();
  static int ActiveCount();
  static void Clear();
};

}  // namespace engine
