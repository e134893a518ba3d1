// The in-place list shuffle of the deck and the store. It has a generator of its
// own, seeded from the clock once per program run. Its state is its seed and the
// numbers drawn since, so the run save keeps it and a continued run shuffles as
// the run it came from would. Tools that replay whole battles (the battle bot)
// seed it themselves; a fresh start (the reset list) seeds it from the clock
// again, so a seed never outlives its user.
#pragma once
#include <cstdint>
#include <random>
#include <utility>

namespace Quillmoor {

struct ShuffleState {
  std::uint32_t seed = 0;
  std::uint64_t calls = 0;  // raw numbers drawn from the generator since seeding
  bool operator==(const ShuffleState&) const = default;
};

class ListExtensions {
 public:
  template <class List>
  static void Shuffle(List& list) {
    for (std::int64_t i = static_cast<std::int64_t>(list.size()) - 1; i >= 1; --i) {
      std::uniform_int_distribution<std::int64_t> pick(0, i);
      Counted rng;
      std::int64_t j = pick(rng);
      ++draws_;
      using std::swap;
      swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
  }
  // Numbers drawn so far (lets a caller see that a shuffle drew none).
  static std::uint64_t DrawCount() { return draws_; }
  // The shuffles from here on follow `seed`.
  static void Seed(std::uint32_t seed);
  // Reading the state draws nothing; setting it reseeds and skips the numbers drawn.
  static ShuffleState GetState();
  static void SetState(const ShuffleState& state);

 private:
  static std::mt19937& Rng();
  // The generator as a distribution sees it, counting every raw number.
  struct Counted {
    using result_type = std::mt19937::result_type;
    static constexpr result_type min() { return std::mt19937::min(); }
    static constexpr result_type max() { return std::mt19937::max(); }
    result_type operator()() {
      ++calls_;
      return Rng()();
    }
  };
  static inline std::uint64_t draws_ = 0;
  static inline std::uint32_t seed_ = 0;
  static inline std::uint64_t calls_ = 0;
};

}  // namespace Quillmoor
