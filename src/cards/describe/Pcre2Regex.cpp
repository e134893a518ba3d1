/*
 * Runs PCRE2 searches over UTF-8 byte strings. The constructor compiles the pattern once into
 * Impl, which frees it; FindAll does the searching, and FindFirst and ReplaceAll both build on its
 * list of matches. A pattern that failed to compile leaves a null code, which FindAll turns into
 * an empty list, so ReplaceAll then returns the text unchanged.
 */
#include "cards/describe/Pcre2Regex.h"

// Must precede pcre2.h, which uses it to map the plain function names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/Log.h"

namespace Game::Cards {

struct Pcre2Regex::Impl {
  pcre2_code* code = nullptr;
  ~Impl() {
    if (code) pcre2_code_free(code);
  }
};

Pcre2Regex::Pcre2Regex(const std::string& pattern) : impl_(std::make_unique<Impl>()) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  impl_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                              PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error, &offset, nullptr);
  // Descriptions are matched again each time a card's text is set: the compiled
  // matcher is several times faster. Where the platform has none, matching interprets.
  if (impl_->code) pcre2_jit_compile(impl_->code, PCRE2_JIT_COMPLETE);
  if (!impl_->code) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(error, message, sizeof(message));
    engine::Log::Error("[Pcre2Regex] Pattern " + pattern + " does not compile at " + std::to_string(offset) + ": " +
                       reinterpret_cast<const char*>(message));
  }
}

Pcre2Regex::~Pcre2Regex() = default;

std::vector<Pcre2Regex::Match> Pcre2Regex::FindAll(std::string_view subject) const {
  std::vector<Match> matches;
  if (!impl_->code) return matches;
  pcre2_match_data* data = pcre2_match_data_create_from_pattern(impl_->code, nullptr);
  const auto* text = reinterpret_cast<PCRE2_SPTR>(subject.data());
  std::size_t start = 0;
  // The bound includes the end of the text, where an empty match is still possible: x* over "ab"
  // matches at 0, 1 and 2, then start becomes 3 and the loop ends.
  while (start <= subject.size()) {
    const int count = pcre2_match(impl_->code, text, subject.size(), start, 0, data, nullptr);
    // The count is one more than the highest group that took part, so trailing unset groups get no
    // entry in groups; a negative value means no match or an error.
    if (count <= 0) break;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
    Match match;
    match.begin = ovector[0];
    match.end = ovector[1];
    for (int i = 0; i < count; ++i) {
      if (ovector[2 * i] == PCRE2_UNSET) {
        match.groups.emplace_back();
      } else {
        match.groups.emplace_back(subject.substr(ovector[2 * i], ovector[2 * i + 1] - ovector[2 * i]));
      }
    }
    matches.push_back(std::move(match));
    if (ovector[1] > ovector[0]) {
      start = ovector[1];
    } else {
      // An empty match: step over one whole UTF-8 character.
      start = ovector[1] + 1;
      while (start < subject.size() && (static_cast<unsigned char>(subject[start]) & 0xC0) == 0x80) ++start;
    }
  }
  pcre2_match_data_free(data);
  return matches;
}

std::optional<Pcre2Regex::Match> Pcre2Regex::FindFirst(std::string_view subject) const {
  // The texts are short; one search path keeps the two in step.
  auto matches = FindAll(subject);
  if (matches.empty()) return std::nullopt;
  return std::move(matches.front());
}

std::string Pcre2Regex::ReplaceAll(std::string_view subject,
                                   const std::function<std::string(const Match&)>& replace) const {
  std::string result;
  std::size_t copied = 0;
  for (const Match& match : FindAll(subject)) {
    // With one match from 1 to 4 in "a[b]c", "a" is copied, the replacement is added and "c"
    // follows after the loop; replacements are not searched again.
    result.append(subject.substr(copied, match.begin - copied));
    result += replace(match);
    copied = match.end;
  }
  result.append(subject.substr(copied));
  return result;
}

}  // namespace Game::Cards
