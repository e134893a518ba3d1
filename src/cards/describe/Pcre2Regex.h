// A compiled regular expression over UTF-8 text, in PCRE2's UTF mode with
// Unicode properties, so that \w also covers Chinese letters in the description
// texts. std::regex cannot do that. Invalid UTF-8 in a text never throws: the
// broken bytes simply match nothing.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Cards {

class Pcre2Regex {
 public:
  struct Match {
    std::size_t begin = 0;  // byte offsets of the whole match
    std::size_t end = 0;
    std::vector<std::string> groups;  // [0] is the whole match; unset groups are empty
  };

  // A pattern that does not compile is logged and matches nothing.
  explicit Pcre2Regex(const std::string& pattern);
  ~Pcre2Regex();
  Pcre2Regex(const Pcre2Regex&) = delete;
  Pcre2Regex& operator=(const Pcre2Regex&) = delete;

  std::optional<Match> FindFirst(std::string_view subject) const;
  // Left to right, without overlap.
  std::vector<Match> FindAll(std::string_view subject) const;
  // Each match replaced by what `replace` gives for it; the rest copied as is.
  std::string ReplaceAll(std::string_view subject, const std::function<std::string(const Match&)>& replace) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Game::Cards
