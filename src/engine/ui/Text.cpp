/*
 * Draws a string as one quad per visible glyph or inline sprite, from two cached stages. Parse
 * yields the characters and depends on the text, size and style flags alone; Layout places them
 * and also depends on the rectangle, spacing, raster scale, alignment and wrapping. Each stage
 * compares a key of its inputs when called, so a changed public field takes effect at the next
 * call without being announced.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <set>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/UIDraw.h"

namespace engine::ui {
namespace {

// Built on first use, so a resolver installed while other statics initialise finds it constructed.
Text::SpriteResolver& Resolver() {
  static Text::SpriteResolver resolver;
  return resolver;
}

Color Hue(float h, float alpha) {
  // Only the fraction counts, negative hues included: 1.25 and -0.75 both become 0.25, which gives
  // red 0.5, green 1 and blue 0.
  h = h - std::floor(h);
  float r = std::abs(h * 6.0f - 3.0f) - 1.0f;
  float g = 2.0f - std::abs(h * 6.0f - 2.0f);
  float b = 2.0f - std::abs(h * 6.0f - 4.0f);
  return {std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f), alpha};
}

}  // namespace

void Text::SetSpriteResolver(SpriteResolver resolver) { Resolver() = std::move(resolver); }

float Text::RasterScale() {
  Canvas* c = canvas();
  return c ? c->rootCanvas()->rasterScale() : 1.0f;
}

const ParsedText& Text::Parse() {
  const ParseKey key{textVersion_, fontSize, richText, bold, italic};
  if (!parsed_ || key != parsedKey_) {
    // Holding the shared pointer keeps this parse alive even after the shared store drops it.
    parsed_ = TextMeasures::Parse(text_, fontSize, richText, bold, italic);
    parsedKey_ = key;
  }
  return *parsed_;
}

Text::Key Text::CurrentKey() {
  return {textVersion_, rectTransform()->rect(), fontSize, lineSpacing, RasterScale(), alignment, richText, wrap, bold, italic,
          overflow};
}

const TextLayoutResult& Text::Layout() {
  Key key = CurrentKey();
  if (hasLayout_ && key == key_) return layout_;
  TextLayoutSettings settings;
  settings.rect = key.rect;
  settings.alignment = alignment;
  settings.wrap = wrap;
  settings.overflow = overflow;
  settings.lineSpacing = lineSpacing;
  settings.rasterScale = key.rasterScale;
  settings.baseSize = fontSize;
  layout_ = LayoutText(Parse().chars, settings);
  key_ = key;
  hasLayout_ = true;
  return layout_;
}

std::string Text::plainText() { return PlainText(Parse().chars); }

// Kept with the shared parse, for the inputs and the glyph metrics it was measured with.
glm::vec2 Text::PreferredSize() {
  MeasureInputs inputs;
  inputs.wrap = wrap;
  inputs.width = rectTransform()->rect().width;
  inputs.lineSpacing = lineSpacing;
  inputs.rasterScale = RasterScale();
  inputs.baseSize = fontSize;
  return Parse().PreferredSize(inputs);
}

void Text::Draw(UIDrawContext& context) {
  const TextLayoutResult& layout = Layout();
  // Read after Layout, which refreshes key_. The fallback to 1 must match the one in LayoutText,
  // or glyph images would be sized differently from their advances.
  const float scale = key_.rasterScale > 0 ? key_.rasterScale : 1.0f;
  const float time = static_cast<float>(Time::unscaledTime);
  static std::set<std::string> missingSprites;
  for (size_t i = 0; i < layout.chars.size(); ++i) {
    const LaidChar& c = layout.chars[i];
    if (!c.visible) continue;
    Color tint = c.style.color.value_or(color());
    // A tagged colour replaces the text's own but still fades with it: tag alpha 0.5 on a text at
    // 0.5 draws at 0.25.
    if (c.style.color) tint.a *= color().a;
    // The index counts spaces and other undrawn characters too, so the hue steps across them.
    if (c.style.rainbow) tint = Hue(time * rainbowSpeed + static_cast<float>(i) * rainbowSpread, tint.a);
    tint *= stateTint;
    if (!c.sprite.empty()) {
      std::shared_ptr<Sprite> sprite = Resolver() ? Resolver()(c.sprite) : nullptr;
      if (!sprite || !sprite->texture) {
        // The set is shared by all texts, so a missing name is logged once and not on every frame.
        if (missingSprites.insert(c.sprite).second) Log::Warning("[UI] No sprite named \"" + c.sprite + "\" for a text");
        continue;
      }
      UIRect r{c.bottomLeft.x, c.bottomLeft.y, c.topRight.x - c.bottomLeft.x, c.topRight.y - c.bottomLeft.y};
      // Sprites keep the text's own colour unless tagged, like glyphs would.
      context.Rect(r, sprite->texture, sprite->UvRect(), c.style.color ? tint : color() * stateTint, material());
      continue;
    }
    GlyphImage glyph = GlyphCache::Get(c.code, c.rasterSize, c.style.bold, c.style.italic);
    if (!glyph.texture) continue;
    glm::vec2 size = glyph.size / scale;
    // The image hangs from the ascent line, its height taken from the image itself and not from
    // the character's box.
    UIRect r{c.bottomLeft.x, c.baseline + c.ascent - size.y, size.x, size.y};
    context.Rect(r, glyph.texture, {0, 0, 1, 1}, tint, material());
  }
}

}  // namespace engine::ui
