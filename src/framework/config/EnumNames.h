// Name <-> value tables of the game's enumerations. Assets name enumeration values
// by their names, logs print them and saves keep the integers; one table per
// enumeration, declared beside it as an EnumNames<E> with its table.
#pragma once
#include <charconv>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quillmoor {

template <class E>
class EnumNameTable {
 public:
  using Underlying = std::underlying_type_t<E>;

  EnumNameTable(std::initializer_list<std::pair<E, const char*>> entries, bool isFlags = false)
      : entries_(entries), isFlags_(isFlags) {
    for (auto& [value, name] : entries_) {
      byName_.emplace(name, value);
      byValue_.emplace(static_cast<Underlying>(value), name);
    }
  }

  const std::vector<std::pair<E, const char*>>& Entries() const { return entries_; }
  bool IsFlags() const { return isFlags_; }
  bool IsDefined(E value) const { return byValue_.count(static_cast<Underlying>(value)) != 0; }
  // The value's name, or none for a value without one.
  const char* NameOf(E value) const {
    auto it = byValue_.find(static_cast<Underlying>(value));
    return it == byValue_.end() ? nullptr : it->second;
  }
  std::optional<E> FromName(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    if (it == byName_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::vector<std::pair<E, const char*>> entries_;
  std::unordered_map<std::string, E> byName_;
  std::unordered_map<Underlying, const char*> byValue_;
  bool isFlags_;
};

// Each enumeration defines EnumNames<E> with `static const EnumNameTable<E>& Table();`.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::Table(); };

// The value's name, or its number when it has none (as logs show unnamed values).
template <NamedEnum E>
std::string EnumToString(E value) {
  if (const char* name = EnumNames<E>::Table().NameOf(value)) return name;
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

namespace detail {
inline std::string_view TrimBlanks(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}
}  // namespace detail

// Parses a value name (case-sensitive) or a decimal number; for a flags
// enumeration several names joined by commas combine. None when the text does not
// parse; an undefined number is accepted as that value, as saves may hold one.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  using U = std::underlying_type_t<E>;
  const auto& table = EnumNames<E>::Table();
  auto parseOne = [&](std::string_view part) -> std::optional<E> {
    part = detail::TrimBlanks(part);
    if (part.empty()) return std::nullopt;
    if (auto named = table.FromName(part)) return named;
    std::string_view digits = part;
    if (digits.front() == '+') digits.remove_prefix(1);
    U number{};
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return static_cast<E>(number);
  };
  if (text.find(',') == std::string_view::npos || !table.IsFlags()) return parseOne(text);
  U combined{};
  while (true) {
    auto comma = text.find(',');
    auto value = parseOne(text.substr(0, comma));
    if (!value) return std::nullopt;
    combined = static_cast<U>(combined | static_cast<U>(*value));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return static_cast<E>(combined);
}

}  // namespace Quillmoor
