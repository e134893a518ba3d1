/*
 * Turns a duration and settings into a random zig-zag of offsets and plays it through a callback.
 * ShakeTween builds a new path in Begin, then has the rest value noted; Render walks the path and
 * hands out the offset. The draws come from one state shared by the shakes, so the order in which
 * they begin decides their paths.
 */
#include "engine/tween/Shake.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/ResetList.h"

namespace engine::tween {
namespace {

constexpr uint32_t kShakeSeed = 0x9E3779B9u;
uint32_t& ShakeState() {
  static uint32_t state = kShakeSeed;
  return state;
}

// Xorshift: a nonzero state never becomes zero, while a zero seed would make each draw zero.
float NextUnit() {
  uint32_t& state = ShakeState();
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state) / 4294967295.0f;
}

float Signed() { return NextUnit() * 2.0f - 1.0f; }

// Keeps only the axes that shake, so a one-axis strength swings on that axis alone.
glm::vec3 OnAxes(glm::vec3 v, const glm::vec3& mask) { return v * mask; }

// Redraws vectors too short to normalize, and after eight tries falls back to the mask's diagonal.
// The mask needs at least one nonzero axis.
glm::vec3 RandomDirection(const glm::vec3& mask) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    glm::vec3 v = OnAxes(glm::vec3(Signed(), Signed(), Signed()), mask);
    if (glm::length(v) > 0.001f) return glm::normalize(v);
  }
  return glm::normalize(mask);
}

}  // namespace

void RestartShakeSequence() { ShakeState() = kShakeSeed; }

// The shakes' own sequence back at its first draw, as a fresh program starts it.
const ResetList::Entry kReset(ResetList::Scope::Program, ResetList::kEngineOrder, [] { RestartShakeSequence(); });

std::vector<glm::vec3> MakeShakePath(float duration, const ShakeSettings& settings) {
  const glm::vec3 mask(settings.strength.x != 0.0f ? 1.0f : 0.0f, settings.strength.y != 0.0f ? 1.0f : 0.0f,
                       settings.strength.z != 0.0f ? 1.0f : 0.0f);
  // Vibrato 10 over 0.5 seconds gives 5 segments and 6 points, with fade-out scales of 0.8, 0.6,
  // 0.4 and 0.2. The minimum of two leaves one swing between the zero ends.
  const int segments = std::max(2, static_cast<int>(std::lround(settings.vibrato * duration)));
  std::vector<glm::vec3> path(static_cast<size_t>(segments) + 1, glm::vec3(0.0f));
  if (mask == glm::vec3(0.0f)) return path;
  const float maxTurn = glm::radians(std::clamp(settings.randomness, 0.0f, 180.0f));
  glm::vec3 direction = RandomDirection(mask);
  for (int i = 1; i < segments; ++i) {
    if (i > 1) {
      // Swing back past the rest value, turned aside by a random angle.
      glm::vec3 back = -direction;
      glm::vec3 side = RandomDirection(mask);
      side -= back * glm::dot(side, back);
      const float angle = Signed() * maxTurn;
      // With a single axis nothing is left of side, so the swing simply reverses.
      direction = glm::length(side) > 0.001f ? std::cos(angle) * back + std::sin(angle) * glm::normalize(side) : back;
      direction = glm::normalize(direction);
    }
    const float fade = settings.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
    path[static_cast<size_t>(i)] = direction * settings.strength * fade;
  }
  return path;
}

ShakeTween::ShakeTween(std::function<void()> begin, std::function<void(const glm::vec3&)> apply, float duration,
                       const ShakeSettings& settings)
    : Tweener(duration), begin_(std::move(begin)), apply_(std::move(apply)), settings_(settings) {
  SetDefaultEase(Ease::Linear);
}

void ShakeTween::Begin() {
  path_ = MakeShakePath(LoopDuration(), settings_);
  if (TargetAlive() && begin_) begin_();
}

void ShakeTween::Render(float local, int) {
  if (!TargetAlive() || !apply_ || path_.empty()) return;
  const float f = std::clamp(EasedFraction(local), 0.0f, 1.0f) * static_cast<float>(path_.size() - 1);
  // At fraction 1, 6 points give f = 5 and i = 4, so i + 1 stays inside the path.
  const size_t i = std::min(static_cast<size_t>(f), path_.size() - 2);
  apply_(glm::mix(path_[i], path_[i + 1], f - static_cast<float>(i)));
}

}  // namespace engine::tween
