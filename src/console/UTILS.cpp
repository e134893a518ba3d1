/*
 * Scores how alike two texts are and wraps a log message in colour markup. Both scores run from 0
 * to 1 and share one template, used directly on ASCII bytes and otherwise on UTF-16 units, so the
 * conversion is paid for only when needed.
 */
#include "console/UTILS.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <vector>

#include "engine/ui/RichText.h"

namespace Quillmoor::SimpleConsole {
namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::u16string Utf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  if (IsAscii(text)) {
    out.assign(text.begin(), text.end());
    return out;
  }
  for (char32_t c : engine::ui::DecodeUtf8(std::string(text))) {
    if (c < 0x10000) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      // Characters above 0xFFFF become a surrogate pair: 0x1F600 leaves 0xF600, whose upper bits
      // give 0xD83D and lower ten bits 0xDE00. Such a character therefore counts as two in the
      // scores.
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
  }
  return out;
}

// Over 16-bit characters; proposals are short, so the match marks of texts up
// to 64 characters stay on the stack.
template <class Chars>
double Jaro(const Chars& a, const Chars& b) {
  if (a == b) return 1.0;
  if (a.empty() || b.empty()) return 0.0;
  const int la = static_cast<int>(a.size()), lb = static_cast<int>(b.size());
  // Equal characters match only within this distance: for "MARTHA" and "MARHTA" it is 6 / 2 - 1 =
  // 2. It is -1 only for two single characters, which are known to differ by now, and the inner
  // loop then never runs.
  const int window = std::max(la, lb) / 2 - 1;
  std::array<char, 64> shortA{}, shortB{};
  std::vector<char> longA, longB;
  char* matchedA = shortA.data();
  char* matchedB = shortB.data();
  // The vector is filled before its pointer is taken, since assigning allocates the storage.
  if (la > 64) matchedA = (longA.assign(la, 0), longA.data());
  if (lb > 64) matchedB = (longB.assign(lb, 0), longB.data());
  int matches = 0;
  for (int i = 0; i < la; ++i) {
    const int from = std::max(0, i - window), to = std::min(lb - 1, i + window);
    for (int j = from; j <= to; ++j) {
      // A character of b can be matched once, so repeated letters in a are not all credited to the
      // same one.
      if (matchedB[j] || a[i] != b[j]) continue;
      matchedA[i] = matchedB[j] = 1;
      ++matches;
      break;
    }
  }
  if (matches == 0) return 0.0;
  int halfTranspositions = 0;
  // Walks the matched characters of both texts in order. The inner search needs no bound because
  // both sides carry the same number of marks.
  for (int i = 0, j = 0; i < la; ++i) {
    if (!matchedA[i]) continue;
    while (!matchedB[j]) ++j;
    if (a[i] != b[j]) ++halfTranspositions;
    ++j;
  }
  // For "MARTHA" and "MARHTA" all 6 match and T and H differ in order, so t is 1 and the result is
  // (1 + 1 + 5/6) / 3, about 0.944.
  const double m = matches, t = halfTranspositions / 2.0;
  return (m / la + m / lb + (m - t) / m) / 3.0;
}

template <class Chars>
double JaroWinkler(const Chars& a, const Chars& b) {
  if (a.empty() || b.empty()) return 0.0;
  const double jaro = Jaro(a, b);
  const size_t limit = std::min<size_t>({4, a.size(), b.size()});
  size_t prefix = 0;
  while (prefix < limit && a[prefix] == b[prefix]) ++prefix;
  // The bonus is a share of what is missing to 1, so the score cannot pass 1: with the prefix
  // "MAR", 0.944 rises to about 0.961.
  return jaro + (1.0 - jaro) * static_cast<double>(prefix) * 0.1;
}

}  // namespace

// ASCII texts are their own 16-bit characters and are compared as they stand.
double UTILS::JaroSimilarity(std::string_view a, std::string_view b) {
  // One non-ASCII text is enough to convert both, as the comparison needs the same units on each
  // side.
  if (IsAscii(a) && IsAscii(b)) return Jaro(a, b);
  return Jaro(Utf16(a), Utf16(b));
}

double UTILS::JaroWinklerSimilarity(std::string_view a, std::string_view b) {
  if (IsAscii(a) && IsAscii(b)) return JaroWinkler(a, b);
  return JaroWinkler(Utf16(a), Utf16(b));
}

std::string UTILS::BuildMessage(const MessageData& data) {
  std::string line = "<color=" + data.color + ">";
  if (data.shouldShowDateTime) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", &local);
    line.append("[").append(stamp).append("]");
  }
  return line + data.message + "</color>";
}

}  // namespace Quillmoor::SimpleConsole
