/*
 * Takes a picture's width and height from the first 24 bytes of a PNG, decoding no pixels.
 */
#include "framework/save/PngHeader.h"

namespace Quillmoor {
namespace {

// The caller must make sure four bytes exist from this position; Read's size check covers its last
// use, bytes 20 to 23.
uint32_t BigEndian32(const std::vector<uint8_t>& bytes, std::size_t at) {
  return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) |
         uint32_t(bytes[at + 3]);
}

}  // namespace

std::optional<PngHeader> PngHeader::Read(const std::vector<uint8_t>& bytes) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Signature, IHDR length and type, width, height.
  if (bytes.size() < 24) return std::nullopt;
  for (int i = 0; i < 8; ++i)
    if (bytes[i] != kSignature[i]) return std::nullopt;
  // PNG puts IHDR first with 13 bytes of data, so any other length or type is refused.
  if (BigEndian32(bytes, 8) != 13 || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R')
    return std::nullopt;
  PngHeader header{BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
  if (header.width == 0 || header.height == 0) return std::nullopt;
  return header;
}

}  // namespace Quillmoor
