// Removes rich-text markup from a text, for measuring and searching text as the
// renderer lays it out (the inline skill icon finds its place this way).
#pragma once
#include <string>

namespace Game::UI {

class RichTextUtils {
 public:
  // Every shortest span from "<" to the next ">" on the same line removed.
  static std::string StripRichText(const std::string& input);
};

}  // namespace Game::UI
