// Glyph metrics and per-glyph textures for rich text, which needs each character
// placed and coloured on its own (the rainbow, mixed sizes, per-character
// positions). SDL_ttf renders with the CJK font the text cache found. Without a
// font (logged once) layout still works on estimated metrics and nothing is drawn,
// so headless tests see the same character places on any machine when they ask
// for the fixed metrics.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine::ui {

struct FontMetrics {
  float ascent = 0;    // above the baseline
  float descent = 0;   // below it, negative
  float lineSkip = 0;  // baseline to baseline
};

struct GlyphImage {
  std::shared_ptr<Texture> texture;  // white, tinted when drawn; top edge at the ascent
  glm::vec2 size{0.0f};
};

class GlyphCache {
 public:
  static FontMetrics Metrics(int pixelSize, bool bold, bool italic);
  static float Advance(char32_t code, int pixelSize, bool bold, bool italic);
  // None without a font or for a glyph with nothing to show.
  static GlyphImage Get(char32_t code, int pixelSize, bool bold, bool italic);
  // Opens the font of that size and style now (a scene's start-up): opening
  // one takes a quarter of a millisecond, too much for the frame that first
  // shows a text of that size.
  static void Prepare(int pixelSize, bool bold, bool italic);
  // Reads the advances of every character of the text (UTF-8, markup and all) at that size and style now.
  static void PrepareText(const std::string& text, int pixelSize, bool bold, bool italic);

  // Estimated metrics everywhere (tests): ascent 0.8, descent -0.2, line 1.2 of
  // the size; wide (CJK) characters advance by the size, others by half of it.
  static void UseFixedMetrics(bool fixed);
  static void Clear();
  // Counts the changes of metrics (fixed or read from the font, the fonts
  // opened again): what was measured under another count may differ now.
  static uint64_t Generation();
};

}  // namespace engine::ui
