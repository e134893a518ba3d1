// The in-place list shuffle of the deck and the store. It has a generator of its
// own, seeded from the clock once per program run: shuffles are not part of the
// saved random state and are not replayed when a run is resumed. Tools that
// replay whole battles (the battle bot) seed it themselves; a fresh start (the
// reset list) seeds it from the clock again, so a seed never outlives its user.
#pragma once
#include <cstdint>
#include <random>
#include <utility>

namespace Quillmoor {

class ListExtensions {
 public:
  template <class List>
  static void Shuffle(List& list) {
    for (std::int64_t i = static_cast<std::int64_t>(list.size()) - 1; i >= 1; --i) {
      std::uniform_int_distribution<std::int64_t> pick(0, i);
      std::int64_t j = pick(Rng());
      ++draws_;
      using std::swap;
      swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
  }
  // Numbers drawn so far (lets a caller see that a shuffle drew none).
  static std::uint64_t DrawCount() { return draws_; }
  // The shuffles from here on follow `seed`.
  static void Seed(std::uint32_t seed);

 private:
  static std::mt19937& Rng();
  static inline std::uint64_t draws_ = 0;
};

}  // namespace Quillmoor
