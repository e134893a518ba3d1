/*
 * Every number, integer or float, comes from NextUInt, which advances one process-wide state and
 * counts the draw. Adding, dropping or reordering a draw therefore shifts all later results.
 */
#include "engine/Random.h"

namespace engine {
namespace {

RandomState& State() {
  static RandomState state = [] {
    RandomState s;
    s.s0 = 0x12345678u;
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
  }();
  return state;
}

uint64_t& Draws() {
  static uint64_t draws = 0;
  return draws;
}

}  // namespace

void Random::InitState(int32_t seed) {
  RandomState s;
  s.s0 = static_cast<uint32_t>(seed);
  // Seed 0 gives s1 = 1, so the state is never all zero, from which xorshift would yield only
  // zeros.
  s.s1 = s.s0 * 1812433253u + 1u;
  s.s2 = s.s1 * 1812433253u + 1u;
  s.s3 = s.s2 * 1812433253u + 1u;
  State() = s;
}

RandomState Random::GetState() { return State(); }
void Random::SetState(const RandomState& state) { State() = state; }

uint32_t Random::NextUInt() {
  RandomState& s = State();
  uint32_t t = s.s0 ^ (s.s0 << 11);
  s.s0 = s.s1;
  s.s1 = s.s2;
  s.s2 = s.s3;
  s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
  ++Draws();
  return s.s3;
}

int32_t Random::Range(int32_t min, int32_t max) {
  if (min == max) return min;
  if (min < max) {
    // Widened to 64 bits because the full int32_t range spans 4294967295, which overflows a signed
    // 32-bit subtraction.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int32_t>(min + static_cast<int64_t>(NextUInt() % span));
  }
  // Range(5, 2) has span 3 and gives 5, 4 or 3.
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
  return static_cast<int32_t>(min - static_cast<int64_t>(NextUInt() % span));
}

float Random::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float min, float max) {
  float t = Value();
  return min + (max - min) * t;
}

uint64_t Random::DrawCount() { return Draws(); }

}  // namespace engine
