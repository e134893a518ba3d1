/*
 * Deletes tags by replacing each match of one pattern, compiled on the first call, with nothing.
 */
#include "cards/describe/RichTextUtils.h"

#include "cards/describe/Pcre2Regex.h"

namespace Game::UI {

std::string RichTextUtils::StripRichText(const std::string& input) {
  if (input.empty()) return input;
  static const Game::Cards::Pcre2Regex tag("<.*?>");
  return tag.ReplaceAll(input, [](const auto&) { return std::string(); });
}

}  // namespace Game::UI
