// A typed line as the console reads it: words split at every single blank, with
// the empty pieces that doubled, leading or trailing blanks leave kept, so that
// "events open  abc" has an empty second argument and "deck " ends in an empty
// word being typed.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Quillmoor::SimpleConsole {

inline std::vector<std::string> SplitAtBlanks(std::string_view line) {
  std::vector<std::string> words;
  size_t start = 0;
  while (true) {
    const size_t blank = line.find(' ', start);
    words.emplace_back(line.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
    if (blank == std::string_view::npos) return words;
    start = blank + 1;
  }
}

}  // namespace Quillmoor::SimpleConsole
