// The size a PNG claims, read from its first bytes. Images come from files a
// player can edit (authored art, painted pictures in saves); the size is checked
// before anything decodes the bytes, so a huge or broken image is refused
// without spending memory on it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PngHeader {
  uint32_t width = 0;
  uint32_t height = 0;

  // The size from the signature and the IHDR chunk, or none when they are not a PNG's.
  static std::optional<PngHeader> Read(const std::vector<uint8_t>& bytes);
  // As Read, from the start of a file; none also when the file cannot be read.
  static std::optional<PngHeader> ReadFile(const std::string& filePath);
  // The PNG signature, to tell a PNG that lies about itself from another format.
  static bool HasSignature(const std::vector<uint8_t>& bytes);
};

}  // namespace engine
