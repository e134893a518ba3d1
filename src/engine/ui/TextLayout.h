// Places parsed rich-text characters in a rectangle: lines broken at '\n' and,
// when wrapping, at spaces or between wide (CJK) characters; each line aligned by
// one of the nine anchors. Every displayed character keeps its index, in code
// points of the text without markup, so callers can find where a character sits.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

enum class TextOverflow { Overflow, Truncate };

// The pixel size glyphs of that size (in units) are rastered at, at that many raster pixels per unit.
int RasterSize(float size, float scale);

struct TextLayoutSettings {
  UIRect rect;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  float lineSpacing = 1.0f;  // multiplies the font's line height
  float rasterScale = 1.0f;  // raster pixels per unit
  float baseSize = 32.0f;    // used for empty lines
};

struct LaidChar {
  char32_t code = 0;
  RichStyle style;
  std::string sprite;
  int line = 0;
  // In the text's local space.
  glm::vec2 bottomLeft{0.0f};
  glm::vec2 topRight{0.0f};
  float baseline = 0;
  float ascent = 0;  // of its font, in units
  int rasterSize = 0;
  bool visible = false;  // false for spaces, line breaks and truncated lines
};

struct TextLayoutResult {
  std::vector<LaidChar> chars;
  int lineCount = 0;
  glm::vec2 contentSize{0.0f};  // widest line, all lines' height
  // How far along its line the furthest character that wrapping could move to
  // a new line reaches: laid out with wrapping in a rectangle wider than this
  // (less the break tolerance), the same text breaks exactly as here.
  float breakReach = 0.0f;
};

TextLayoutResult LayoutText(const std::vector<RichChar>& chars, const TextLayoutSettings& settings);

// Wrapping in a rectangle that wide moves a character to a new line once it would end past this.
inline float BreakWidth(float width) { return width + 1e-3f; }

}  // namespace engine::ui
