/*
 * Reads a PNG's width and height from its first 24 bytes without decoding the image; the file
 * variant loads just those bytes and puts them through the same checks.
 */
#include "engine/render/PngHeader.h"

#include <fstream>

namespace engine {
namespace {

// The caller must make sure that four bytes exist from `at`; the bytes 00 00 01 00 give 256.
uint32_t BigEndian32(const std::vector<uint8_t>& bytes, std::size_t at) {
  return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) |
         uint32_t(bytes[at + 3]);
}

constexpr std::size_t kHeaderBytes = 24;  // signature, IHDR length and type, width, height

}  // namespace

bool PngHeader::HasSignature(const std::vector<uint8_t>& bytes) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 8) return false;
  for (int i = 0; i < 8; ++i)
    if (bytes[i] != kSignature[i]) return false;
  return true;
}

std::optional<PngHeader> PngHeader::Read(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < kHeaderBytes || !HasSignature(bytes)) return std::nullopt;
  // The standard puts IHDR first with 13 bytes of data, so another chunk or length is refused.
  if (BigEndian32(bytes, 8) != 13 || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R')
    return std::nullopt;
  PngHeader header{BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
  if (header.width == 0 || header.height == 0) return std::nullopt;
  return header;
}

std::optional<PngHeader> PngHeader::ReadFile(const std::string& filePath) {
  std::ifstream in(filePath, std::ios::binary);
  std::vector<uint8_t> bytes(kHeaderBytes);
  // A file shorter than 24 bytes fails this read.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return Read(bytes);
}

}  // namespace engine
