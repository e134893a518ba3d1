// What the content of a text alone decides, shared by every text that shows the
// same content: its parsed characters, and its preferred size at a width and a
// raster scale. A hand of cards and each description window opened over them
// show the same few strings again and again; each is parsed and measured once.
// Measures follow the glyph metrics: they are taken again once those change
// (GlyphCache::Generation).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/RichText.h"

namespace engine::ui {

// How a text is measured besides its characters.
struct MeasureInputs {
  bool wrap = false;
  float width = 0;  // read only when wrapping
  float lineSpacing = 1.0f;
  float rasterScale = 1.0f;
  float baseSize = 32.0f;
  bool operator==(const MeasureInputs& o) const {
    return wrap == o.wrap && (!wrap || width == o.width) && lineSpacing == o.lineSpacing &&
           rasterScale == o.rasterScale && baseSize == o.baseSize;
  }
};

class ParsedText {
 public:
  std::vector<RichChar> chars;
  // The preferred size: the widest line unwrapped, and the height as wrapped
  // at the width when wrapping moves a character.
  glm::vec2 PreferredSize(const MeasureInputs& inputs) const;

 private:
  struct Measured {
    MeasureInputs inputs;
    uint64_t generation;
    glm::vec2 size;
  };
  mutable std::vector<Measured> measured_;
};

class TextMeasures {
 public:
  // The characters of the text as parsed at that size, bold and italic applying to all of them.
  static std::shared_ptr<const ParsedText> Parse(const std::string& text, float fontSize, bool richText, bool bold,
                                                 bool italic);
  static size_t KeptCount();
  static void Clear();
};

}  // namespace engine::ui
