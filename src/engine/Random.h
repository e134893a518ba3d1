// The shared random generator: xorshift128 over four 32-bit words, seeded from
// one integer. Its state is read and written as (s0, s1, s2, s3) so that a saved
// run continues the same sequence. Integer ranges exclude the upper bound, float
// ranges include it.
#pragma once
#include <cstdint>

namespace engine {

struct RandomState {
  uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  bool operator==(const RandomState&) const = default;
};

class Random {
 public:
  static void InitState(int32_t seed);
  static RandomState GetState();
  static void SetState(const RandomState& state);

  // [min, max) for integers; an empty range gives min, a reversed one (max < min)
  // gives a value in (max, min].
  static int32_t Range(int32_t min, int32_t max);
  // [min, max] for floats.
  static float Range(float min, float max);
  // [0, 1] inclusive.
  static float Value();
  static uint32_t NextUInt();

  // How many numbers have been drawn since start-up; lets tests prove that an
  // operation draws none.
  static uint64_t DrawCount();
};

}  // namespace engine
