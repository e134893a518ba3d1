// Byte arrays in saves (a card's painted picture) are written as Base64 text.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quillmoor {

class Base64 {
 public:
  static std::string Encode(const std::vector<uint8_t>& bytes);
  // None when the text is not padded standard Base64.
  static std::optional<std::vector<uint8_t>> Decode(const std::string& text);
};

}  // namespace Quillmoor
