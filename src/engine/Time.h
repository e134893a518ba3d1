// Frame time as the game sees it. App::Step advances it by one frame; tests drive
// it with a manual clock. Scaled values follow timeScale, unscaled ones do not.
#pragma once
#include <cstdint>

namespace engine {

struct Time {
  static inline float deltaTime = 0.0f;
  static inline float unscaledDeltaTime = 0.0f;
  static inline float timeScale = 1.0f;
  static inline double time = 0.0;           // scaled seconds since start-up
  static inline double unscaledTime = 0.0;   // real seconds since start-up
  static inline int64_t frameCount = 0;
  // Frames per second the windowed loop aims for where vsync does not pace it;
  // 0 or less runs as fast as it can.
  static constexpr int kDefaultTargetFrameRate = 60;
  static inline int targetFrameRate = kDefaultTargetFrameRate;
};

}  // namespace engine
