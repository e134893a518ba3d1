/*
 * Turns an HTML colour string into RGBA floats: text without a leading '#' is looked up as a name
 * in any case, the rest is read as 3, 4, 6 or 8 hex digits. Alpha is 1 when the digits leave it
 * out.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast matters because tolower is undefined for negative char values.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<Color> ParseHtmlColor(const std::string& text) {
  static const std::map<std::string, Color> names = {
      {"white", Colors::white}, {"black", Colors::black}, {"clear", Colors::clear},
      {"red", Colors::red},     {"green", Colors::green}, {"blue", Colors::blue},
      {"yellow", Colors::yellow}, {"grey", Colors::grey}, {"gray", Colors::grey},
      {"cyan", Color(0, 1, 1, 1)}, {"magenta", Color(1, 0, 1, 1)},
  };
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto it = names.find(lower);
    if (it == names.end()) return std::nullopt;
    return it->second;
  }
  std::string hex = text.substr(1);
  // Checked before any arithmetic, so that HexDigit's -1 never enters a channel.
  for (char c : hex)
    if (HexDigit(c) < 0) return std::nullopt;
  auto pair = [&](size_t i) { return (HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
  // Times 17 repeats the digit: 8 gives 136, the same as the pair 88.
  auto single = [&](size_t i) { return HexDigit(hex[i]) * 17 / 255.0f; };
  switch (hex.size()) {
    case 3: return Color(single(0), single(1), single(2), 1.0f);
    case 4: return Color(single(0), single(1), single(2), single(3));
    case 6: return Color(pair(0), pair(2), pair(4), 1.0f);
    case 8: return Color(pair(0), pair(2), pair(4), pair(6));
    default: return std::nullopt;
  }
}

}  // namespace engine
