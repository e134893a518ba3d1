// The generator of looks only: which variant of a sound plays, the delays and
// offsets of animations and flying pictures. It is apart from the shared
// generator (engine/Random.h), whose state the run save keeps, so how many
// frames a scene is shown or how often a layout is redone never shifts the
// run's own draws. Not saved; ranges as in engine::Random.
#pragma once
#include <cstdint>

namespace engine {

class LookRandom {
 public:
  static int32_t Range(int32_t min, int32_t max);
  static float Range(float min, float max);
  static float Value();
};

}  // namespace engine
