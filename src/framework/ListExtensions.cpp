#include "framework/ListExtensions.h"

#include <chrono>

namespace Quillmoor {

std::mt19937& ListExtensions::Rng() {
  static std::mt19937 rng(static_cast<std::mt19937::result_type>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  return rng;
}

}  // namespace Quillmoor
