/*
 * Turns attribute text into numbers: blanks are trimmed, a leading plus is dropped and from_chars
 * reads the rest. The text must be used up to its end; otherwise the result is nullopt, on which
 * GetValue calls ReportUnparsable and falls back to the default.
 */
#include "cards/CardAttribute.h"

#include <charconv>
#include <cmath>

namespace Game::Cards {
namespace {

// The result is a view into the caller's characters and must not outlive them.
std::string_view Trim(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<int> CardAttribute::ParseInt(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus sign but no plus, so "+7" would fail without this.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // " 12 " gives 12; "12px" stops at the p and is refused, and 2147483648 is refused as out of
  // range for int.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> CardAttribute::ParseFloat(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // from_chars never looks at the locale; general format allows "1.5" and "1e3".
  float value = 0.0f;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // from_chars also reads "inf" and "nan", which isfinite turns away.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

void CardAttribute::ReportUnparsable(const std::string& where, const std::string& shown,
                                     const std::string& expected) const {
  engine::Log::Error("[CardAttribute] " + (where.empty() ? std::string("(unknown asset)") : where) + ": attribute \"" +
                     attributeName + "\": \"" + shown + "\" is not " + expected);
}

}  // namespace Game::Cards
