// How one colour tag word of the descriptions is drawn: a colour and extra
// rich-text tag pairs (bold, size) wrapped around the tagged text.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "framework/config/AssetReader.h"

namespace Quillmoor {

class RichTextSetting {
 public:
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  // Each an opening and a closing tag written together, "<b></b>".
  std::vector<std::string> additionalMark;

  // The colour as eight hexadecimal digits, red, green, blue, alpha ("FFD700FF").
  std::string ColorHex() const;
  // Parses "#RRGGBBAA", "RRGGBBAA" or the six-digit forms (opaque).
  static std::optional<glm::vec4> ParseHexColor(const std::string& text);

  static std::optional<RichTextSetting> Read(AssetReader& reader);
};

}  // namespace Quillmoor
