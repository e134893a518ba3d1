// Shakes: a tween that jerks a value around where it was when the shake began
// and brings it back there exactly at the end. The path is a zig-zag of random
// points, `vibrato` of them per second, each turned from the opposite of the
// last by up to `randomness` degrees and scaled by `strength` per axis; with
// fade-out the swings shrink towards the end. Shakes play linearly by default.
#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Tweener.h"

namespace engine::tween {

struct ShakeSettings {
  glm::vec3 strength{1.0f};
  int vibrato = 10;
  float randomness = 90.0f;  // degrees
  bool fadeOut = true;
};

// Offsets from the rest value: starts and ends at zero. Draws from a generator of
// its own so that shakes never change the gameplay's random sequence.
std::vector<glm::vec3> MakeShakePath(float duration, const ShakeSettings& settings);
// Back to the sequence's first draw: a replayed battle shakes as it did the first
// time. A fresh start (the reset list) does it too.
void RestartShakeSequence();

class ShakeTween : public Tweener {
 public:
  // begin: remember the rest value; apply: show rest + offset.
  ShakeTween(std::function<void()> begin, std::function<void(const glm::vec3&)> apply, float duration,
             const ShakeSettings& settings);

 protected:
  void Begin() override;
  void Render(float local, int loopIndex) override;

 private:
  std::function<void()> begin_;
  std::function<void(const glm::vec3&)> apply_;
  ShakeSettings settings_;
  std::vector<glm::vec3> path_;
};

}  // namespace engine::tween
