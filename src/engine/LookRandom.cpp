#include "engine/LookRandom.h"

#include "engine/ResetList.h"

namespace engine {
namespace {

struct State {
  uint32_t s0 = 0x9E3779B9u, s1 = 0x243F6A88u, s2 = 0xB7E15162u, s3 = 0x6A09E667u;
};

State& Words() {
  static State state;
  return state;
}

// A fresh start looks as the last one did: a battle replayed plays its sounds
// and animations for as long as it did the first time.
const ResetList::Entry kReset(ResetList::Scope::Program, ResetList::kEngineOrder, [] { Words() = State{}; });

uint32_t Next() {
  State& s = Words();
  const uint32_t t = s.s0 ^ (s.s0 << 11);
  s.s0 = s.s1;
  s.s1 = s.s2;
  s.s2 = s.s3;
  s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
  return s.s3;
}

}  // namespace

int32_t LookRandom::Range(int32_t min, int32_t max) {
  if (min == max) return min;
  if (min < max) {
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int32_t>(min + static_cast<int64_t>(Next() % span));
  }
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
  return static_cast<int32_t>(min - static_cast<int64_t>(Next() % span));
}

float LookRandom::Value() { return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f; }

float LookRandom::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
