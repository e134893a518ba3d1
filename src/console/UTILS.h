// Helpers of the console: the Jaro and Jaro-Winkler similarity that ranks the
// proposals (over 16-bit characters, so a Chinese character counts as one), and
// the rich-text form of one log line.
#pragma once
#include <string>
#include <string_view>

#include "console/MessageData.h"

namespace Quillmoor::SimpleConsole {

struct UTILS {
  static double JaroSimilarity(std::string_view a, std::string_view b);
  // Jaro plus a bonus for up to four equal leading characters.
  static double JaroWinklerSimilarity(std::string_view a, std::string_view b);
  // "<color=#RRGGBB>[14:05:09]message</color>", the time only when asked for.
  static std::string BuildMessage(const MessageData& data);
};

}  // namespace Quillmoor::SimpleConsole
