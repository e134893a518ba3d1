#include "framework/ListExtensions.h"

#include <chrono>

#include "engine/ResetList.h"

namespace Quillmoor {
namespace {

std::uint32_t ClockSeed() {
  return static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

std::mt19937& ListExtensions::Rng() {
  static std::mt19937 rng([] {
    seed_ = ClockSeed();
    return seed_;
  }());
  return rng;
}

void ListExtensions::Seed(std::uint32_t seed) {
  Rng().seed(seed);
  seed_ = seed;
  calls_ = 0;
}

ShuffleState ListExtensions::GetState() {
  Rng();  // the first use seeds it
  return {seed_, calls_};
}

void ListExtensions::SetState(const ShuffleState& state) {
  Seed(state.seed);
  Rng().discard(state.calls);
  calls_ = state.calls;
}

namespace {

// A seed set by a replaying tool is dropped on a fresh start: the clock seeds the shuffle again.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { ListExtensions::Seed(ClockSeed()); });

}  // namespace

}  // namespace Quillmoor
