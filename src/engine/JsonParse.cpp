/*
 * Scans the raw text once, byte by byte, counting open brackets outside string literals, without
 * checking that the text is valid JSON.
 */
#include "engine/JsonParse.h"

namespace engine {

std::optional<std::string> JsonDepthError(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 2, "[[[" is refused at byte 2, while "[[]]" passes.
      if (++depth > maxDepth)
        return "nested deeper than " + std::to_string(maxDepth) + " levels (at byte " + std::to_string(i) + ")";
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace engine
