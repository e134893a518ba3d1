// Every JSON text the game reads (assets, saves, settings) is parsed here. Files
// can be edited by players, so the nesting depth is checked before parsing: the
// library's recursive copies, comparisons and dumps would overflow the stack on
// a value nested tens of thousands deep, and no asset or save needs more than a
// few dozen levels.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

inline constexpr int kMaxJsonDepth = 128;

// Why the text nests deeper than maxDepth arrays and objects, or none when it does not.
std::optional<std::string> JsonDepthError(std::string_view text, int maxDepth = kMaxJsonDepth);

// The parsed text, or none with `error` set (too deep, or the parser's message).
template <class Json = nlohmann::json>
std::optional<Json> ParseJson(const std::string& text, std::string& error) {
  if (auto tooDeep = JsonDepthError(text)) {
    error = *tooDeep;
    return std::nullopt;
  }
  try {
    return Json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace engine
