// Parses the markup of a text into characters with their styles, before layout:
// <color=#RRGGBB|#RRGGBBAA|name>, <size=NN%> (of the text's own size) and
// <size=NN> (canvas units), <b>, <i>, the animated <rainb> and inline
// <sprite name=...>. Anything else in angle brackets, and a tag whose closing
// bracket is on a later line, stays visible as written, so a game tag that was
// not replaced by a colour shows up instead of vanishing.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine::ui {

struct RichStyle {
  std::optional<Color> color;  // none: the text's own colour
  float size = 0;
  bool bold = false;
  bool italic = false;
  bool rainbow = false;
  bool operator==(const RichStyle&) const = default;
};

// One displayed character; an inline sprite counts as one character.
struct RichChar {
  char32_t code = 0;
  RichStyle style;
  std::string sprite;  // the sprite's name when this is one
};

// Consecutive characters of one style (tests and debugging read these).
struct RichRun {
  std::string text;  // UTF-8
  RichStyle style;
  std::string sprite;
};

constexpr char32_t kSpriteCode = 0xFFFC;

std::vector<RichChar> ParseRichText(const std::string& text, float baseSize, bool richText = true);
std::vector<RichRun> ToRuns(const std::vector<RichChar>& chars);
// The text without markup, as the characters are displayed.
std::string PlainText(const std::vector<RichChar>& chars);

std::u32string DecodeUtf8(const std::string& text);
void AppendUtf8(std::string& out, char32_t code);

}  // namespace engine::ui
