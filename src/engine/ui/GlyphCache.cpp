/*
 * Supplies rich text with font metrics, character advances and white glyph textures, all kept in
 * one shared state. Metrics, Advance and Get take their font from FontFor, which starts SDL_ttf on
 * first need and keeps one open font per size and style. When it yields none, metrics and advances
 * fall back to fractions of the pixel size, so layout continues. Clear closes the fonts and allows
 * a failed opening to be tried again.
 */
#include "engine/ui/GlyphCache.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Log.h"
#include "engine/render/FontFile.h"
#include "engine/render/TextCache.h"
#include "engine/ui/RichText.h"

namespace engine::ui {
namespace {

// Keeps memory bounded for texts that change every frame.
constexpr size_t kMaxGlyphs = 8192;

struct CacheState {
  uint64_t generation = 0;
  bool fixed = false;
  bool ttfReady = false;
  // Set when SDL_ttf or the font could not be opened. FontFor then returns null at once, so the
  // error is logged once, until Clear resets this.
  bool failed = false;
  std::map<std::tuple<int, int>, TTF_Font*> fonts;
  // The font found last: a text asks for one size and style glyph after glyph.
  TTF_Font* lastFont = nullptr;
  int lastSize = 0, lastStyle = 0;
  std::map<std::tuple<char32_t, int, int>, GlyphImage> glyphs;
  // Advances read from the font: asking the font again loads the glyph again.
  std::unordered_map<uint64_t, float> advances;
};

// Code point from bit 32 up, size in bits 8 to 31, style in the low 8: 'A' (0x41) at size 24 in
// bold (1) gives 0x4100001801.
uint64_t AdvanceKey(char32_t code, int pixelSize, int style) {
  return (static_cast<uint64_t>(code) << 32) | (static_cast<uint64_t>(static_cast<uint32_t>(pixelSize) & 0xFFFFFFu) << 8) |
         static_cast<uint64_t>(style & 0xFF);
}

CacheState& State() {
  static CacheState state;
  return state;
}

int StyleBits(bool bold, bool italic) { return (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0); }

TTF_Font* FontFor(int pixelSize, int style) {
  auto& s = State();
  if (s.fixed || s.failed || pixelSize <= 0) return nullptr;
  if (s.lastFont && s.lastSize == pixelSize && s.lastStyle == style) return s.lastFont;
  if (auto it = s.fonts.find({pixelSize, style}); it != s.fonts.end()) {
    s.lastFont = it->second;
    s.lastSize = pixelSize;
    s.lastStyle = style;
    return it->second;
  }
  if (!s.ttfReady) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
      Log::Error(std::string("[UI] Cannot start SDL_ttf; texts are not drawn: ") + TTF_GetError());
      s.failed = true;
      // From here on texts measure by estimates, so lengths taken earlier no longer hold.
      ++s.generation;
      return nullptr;
    }
    s.ttfReady = true;
  }
  const std::string& path = TextCache::FontPath();
  TTF_Font* font = FontFile::Open(path, pixelSize);
  if (!font) {
    Log::Error("[UI] No font for texts could be opened; texts are laid out but not drawn");
    s.failed = true;
    ++s.generation;
    return nullptr;
  }
  // The style belongs to the opened font itself, so each style needs its own font; sharing one
  // would restyle the others' glyphs.
  TTF_SetFontStyle(font, style);
  s.fonts[{pixelSize, style}] = font;
  return font;
}

bool Wide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

void GlyphCache::UseFixedMetrics(bool fixed) {
  auto& s = State();
  // Only a real switch counts, so repeating the same setting does not force texts to be measured
  // again.
  if (s.fixed != fixed) ++s.generation;
  s.fixed = fixed;
}

uint64_t GlyphCache::Generation() { return State().generation; }

void GlyphCache::Prepare(int pixelSize, bool bold, bool italic) { FontFor(pixelSize, StyleBits(bold, italic)); }

void GlyphCache::PrepareText(const std::string& text, int pixelSize, bool bold, bool italic) {
  for (char32_t code : DecodeUtf8(text)) Advance(code, pixelSize, bold, italic);
}

FontMetrics GlyphCache::Metrics(int pixelSize, bool bold, bool italic) {
  if (TTF_Font* font = FontFor(pixelSize, StyleBits(bold, italic)))
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontDescent(font)),
            static_cast<float>(TTF_FontLineSkip(font))};
  float px = static_cast<float>(pixelSize);
  // Size 20 gives ascent 16, descent -4 and line skip 24.
  return {0.8f * px, -0.2f * px, 1.2f * px};
}

float GlyphCache::Advance(char32_t code, int pixelSize, bool bold, bool italic) {
  if (code == U'\n') return 0.0f;
  const int style = StyleBits(bold, italic);
  if (TTF_Font* font = FontFor(pixelSize, style)) {
    auto& advances = State().advances;
    const uint64_t key = AdvanceKey(code, pixelSize, style);
    if (auto it = advances.find(key); it != advances.end()) return it->second;
    int minx, maxx, miny, maxy, advance = 0;
    // Zero means success. On failure nothing is stored and the estimate below answers.
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(code), &minx, &maxx, &miny, &maxy, &advance) == 0) {
      if (advances.size() >= kMaxGlyphs) advances.clear();
      return advances[key] = static_cast<float>(advance);
    }
  }
  // At size 20 a wide character advances 20, any other 10.
  return static_cast<float>(pixelSize) * (Wide(code) ? 1.0f : 0.5f);
}

GlyphImage GlyphCache::Get(char32_t code, int pixelSize, bool bold, bool italic) {
  auto& s = State();
  int style = StyleBits(bold, italic);
  auto key = std::make_tuple(code, pixelSize, style);
  if (auto it = s.glyphs.find(key); it != s.glyphs.end()) return it->second;
  TTF_Font* font = FontFor(pixelSize, style);
  if (!font) return {};
  GlyphImage image;
  if (SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(code), SDL_Color{255, 255, 255, 255})) {
    // On little-endian machines this format lays the bytes out as R, G, B, A.
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0)) {
      std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
      // Copied row by row because a surface's pitch may exceed width times 4, while the pixel
      // vector has no padding.
      for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
      image.texture = Texture::FromPixels(rgba->w, rgba->h, std::move(pixels));
      image.size = {rgba->w, rgba->h};
      SDL_FreeSurface(rgba);
    }
    SDL_FreeSurface(rendered);
  }
  if (s.glyphs.size() >= kMaxGlyphs) s.glyphs.clear();
  // An image without a texture is stored too, so a glyph that did not render is not tried again on
  // each call.
  s.glyphs[key] = image;
  return image;
}

void GlyphCache::Clear() {
  auto& s = State();
  s.glyphs.clear();
  s.advances.clear();
  for (auto& [key, font] : s.fonts) TTF_CloseFont(font);
  s.fonts.clear();
  // FontFor's shortcut would otherwise hand out a font just closed.
  s.lastFont = nullptr;
  s.failed = false;
  ++s.generation;
}

}  // namespace engine::ui
