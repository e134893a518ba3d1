// Painted card pictures come back from save files, which a player can edit; the
// header is checked before anything decodes the bytes, so a huge or broken image
// is refused without spending memory on it.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace Quillmoor {

struct PngHeader {
  uint32_t width = 0;
  uint32_t height = 0;

  // The size from the signature and the IHDR chunk, or none when they are not a PNG's.
  static std::optional<PngHeader> Read(const std::vector<uint8_t>& bytes);
};

}  // namespace Quillmoor
