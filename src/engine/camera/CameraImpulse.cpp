/*
 * Stores each shake as a velocity and a start time, and computes the summed offset afresh from the
 * game time on request. Nothing is stepped per frame, so repeated reads at one time agree. Both
 * reading and counting first drop the impulses that have run out.
 */
#include "engine/camera/CameraImpulse.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ResetList.h"
#include "engine/Time.h"

namespace engine {
namespace {

struct Impulse {
  glm::vec3 velocity;
  double start;
};

std::vector<Impulse>& Impulses() {
  static std::vector<Impulse> impulses;
  return impulses;
}

void DropFinished() {
  auto& impulses = Impulses();
  const double now = Time::time;
  // Removal at exactly kDuration matters: the squared envelope would grow again past that age.
  impulses.erase(std::remove_if(impulses.begin(), impulses.end(),
                                [&](const Impulse& i) { return now - i.start >= CameraImpulse::kDuration; }),
                 impulses.end());
}

}  // namespace

void CameraImpulse::Generate(const glm::vec3& velocity) { Impulses().push_back({velocity, Time::time}); }

glm::vec3 CameraImpulse::CurrentOffset() {
  DropFinished();
  glm::vec3 offset(0.0f);
  for (const Impulse& impulse : Impulses()) {
    float t = static_cast<float>(Time::time - impulse.start);
    float envelope = 1.0f - t / kDuration;
    // Halfway, at 0.25 s, the strength is 0.5 squared, a quarter.
    envelope *= envelope;
    // Start along the velocity, then swing back and forth at about 12 Hz.
    float wave = std::cos(t * 75.0f);
    // Sideways wobble in x and y, scaled to 0.3 of the impulse's strength.
    glm::vec3 side(std::sin(t * 53.0f), std::sin(t * 61.0f + 1.3f), 0.0f);
    offset += (impulse.velocity * wave + side * glm::length(impulse.velocity) * 0.3f) * envelope * kUnitsPerForce;
  }
  return offset;
}

int CameraImpulse::ActiveCount() {
  DropFinished();
  return static_cast<int>(Impulses().size());
}

void CameraImpulse::Clear() { Impulses().clear(); }

// Shakes still running.
const ResetList::Entry kReset(ResetList::Scope::Program, ResetList::kEngineOrder, [] { CameraImpulse::Clear(); });

}  // namespace engine
