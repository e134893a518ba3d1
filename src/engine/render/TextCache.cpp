/*
 * Rasterises text on a cache miss and hands out the stored texture on later requests. A miss goes
 * through a font opened for the pixel size, an SDL surface, tightly packed RGBA bytes and, when
 * asked for, an added rim. Measuring uses the same opened fonts but leaves the texture cache
 * alone. Fonts, textures and the font path live in one shared state, so changing the path has to
 * empty the other two.
 */
#include "engine/render/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/Log.h"
#include "engine/render/FontFile.h"

namespace engine {
namespace {

// Keeps memory bounded when texts change every frame (counters, timers).
constexpr size_t kMaxCachedTexts = 2048;

// `searched` means that `path` is final, even when it is empty. `fonts` holds open handles by
// pixel size, which Clear has to close; `texts` is keyed by text, pixel size and clamped outline
// width.
struct FontState {
  bool ttfReady = false;
  bool searched = false;
  bool failureLogged = false;
  std::string path;
  std::map<int, TTF_Font*> fonts;
  std::map<std::tuple<std::string, int, int>, std::shared_ptr<Texture>> texts;
};

FontState& State() {
  static FontState state;
  return state;
}

std::string FindChineseFont() {
  if (!FcInit()) return "";
  std::string best;
  FcPattern* pattern = FcPatternCreate();
  FcLangSet* langs = FcLangSetCreate();
  FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcPatternAddLangSet(pattern, FC_LANG, langs);
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_FAMILY, FC_STYLE, nullptr);
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  std::vector<std::pair<int, std::string>> candidates;
  if (set) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* file = nullptr;
      FcChar8* family = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
      FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family);
      std::string fam = family ? reinterpret_cast<const char*>(family) : "";
      // The font the game is made with first; any other CJK font keeps text readable.
      int rank = fam == "WenQuanYi Micro Hei" ? 0 : fam.find("Mono") == std::string::npos ? 1 : 2;
      // The path is copied here because `file` points into the font set destroyed below. Sorting
      // the pairs compares rank first and path second, so the choice among equal ranks does not
      // depend on fontconfig's order.
      candidates.emplace_back(rank, reinterpret_cast<const char*>(file));
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcLangSetDestroy(langs);
  FcPatternDestroy(pattern);
  std::sort(candidates.begin(), candidates.end());
  if (!candidates.empty()) best = candidates.front().second;
  return best;
}

// Opens a size once and keeps it until Clear. A failure is not stored: each later call tries
// again, but `failureLogged` keeps the log to one message until SetFontPath resets it.
TTF_Font* FontOfSize(int pixelSize) {
  auto& s = State();
  if (!s.ttfReady) {
    if (TTF_Init() != 0) {
      if (!s.failureLogged) Log::Error(std::string("[TextCache] Cannot start SDL_ttf: ") + TTF_GetError());
      s.failureLogged = true;
      return nullptr;
    }
    s.ttfReady = true;
  }
  if (auto it = s.fonts.find(pixelSize); it != s.fonts.end()) return it->second;
  const std::string& path = TextCache::FontPath();
  TTF_Font* font = FontFile::Open(path, pixelSize);
  if (!font) {
    if (!s.failureLogged)
      Log::Error("[TextCache] No font covering Chinese could be opened" +
                 (path.empty() ? std::string() : " (" + path + "): " + TTF_GetError()));
    s.failureLogged = true;
    return nullptr;
  }
  // The alignment is a property of the font, so setting it once on opening covers each later
  // wrapped render.
  TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
  s.fonts[pixelSize] = font;
  return font;
}

}  // namespace

const std::string& TextCache::FontPath() {
  auto& s = State();
  if (!s.searched) {
    // Set before the result is known, so that a search that finds nothing is not repeated for each
    // text.
    s.searched = true;
    if (s.path.empty()) s.path = FindChineseFont();
  }
  return s.path;
}

bool TextCache::LoadFont() { return FontFile::Load(FontPath()); }

void TextCache::SetFontPath(const std::string& path) {
  // Cached fonts and textures came from the old path, and their keys do not contain it, so they
  // would still be found after the change.
  Clear();
  auto& s = State();
  s.path = path;
  s.searched = true;
  s.failureLogged = false;
}

namespace {

// White glyphs over a black rim: the rim's coverage is the glyphs' widest
// coverage within the radius, and the glyphs are laid over it.
std::vector<uint8_t> WithOutline(const std::vector<uint8_t>& glyphs, int w, int h, int radius, int& outW, int& outH) {
  outW = w + 2 * radius;
  outH = h + 2 * radius;
  // Reads as transparent outside the glyph picture, which lets the rim search run past its edges.
  auto alphaAt = [&](int x, int y) -> int {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return glyphs[(static_cast<size_t>(y) * w + x) * 4 + 3];
  };
  std::vector<uint8_t> out(static_cast<size_t>(outW) * outH * 4, 0);
  const int r2 = radius * radius;
  for (int y = 0; y < outH; ++y)
    for (int x = 0; x < outW; ++x) {
      const int sx = x - radius, sy = y - radius;
      int rim = 0;
      // Takes the strongest alpha within a disc around the pixel; 255 cannot be exceeded, so the
      // scan stops after the row that reaches it.
      for (int dy = -radius; dy <= radius && rim < 255; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
          if (dx * dx + dy * dy <= r2) rim = std::max(rim, alphaAt(sx + dx, sy + dy));
      const float text = alphaAt(sx, sy) / 255.0f;
      const float rimAlpha = rim / 255.0f;
      // White text laid over a black rim. The colour is divided by the combined alpha because the
      // texture holds straight alpha: text 128 over a full rim gives alpha 255 and grey 128, while
      // rim alone gives black. Zero alpha skips the division.
      const float alpha = text + rimAlpha * (1.0f - text);
      const uint8_t value = alpha > 0.0f ? static_cast<uint8_t>(std::lround(255.0f * text / alpha)) : 0;
      uint8_t* p = &out[(static_cast<size_t>(y) * outW + x) * 4];
      p[0] = p[1] = p[2] = value;
      p[3] = static_cast<uint8_t>(std::lround(255.0f * alpha));
    }
  return out;
}

}  // namespace

std::shared_ptr<Texture> TextCache::Get(const std::string& text, int pixelSize, int outlinePixels) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  // Clamped before the key is built, so widths 16 and 20 share one entry.
  outlinePixels = std::clamp(outlinePixels, 0, 16);
  auto& s = State();
  auto key = std::make_tuple(text, pixelSize, outlinePixels);
  if (auto it = s.texts.find(key); it != s.texts.end()) return it->second;
  TTF_Font* font = FontOfSize(pixelSize);
  if (!font) return nullptr;
  // A wrap width of 0 breaks lines only at '\n'.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!rendered) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return nullptr;
  int width = rgba->w, height = rgba->h;
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  // Copied row by row, since a surface's pitch may be larger than width * 4.
  for (int y = 0; y < height; ++y)
    std::memcpy(&pixels[static_cast<size_t>(y) * width * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(width) * 4);
  SDL_FreeSurface(rgba);
  // The size goes in by value and comes back by reference, so the same variables can serve both:
  // 100 wide with an outline of 2 becomes 104.
  if (outlinePixels > 0) pixels = WithOutline(pixels, width, height, outlinePixels, width, height);
  auto texture = Texture::FromPixels(width, height, std::move(pixels), text);
  // A full cache is emptied as a whole; textures still held elsewhere live on through their shared
  // pointers.
  if (s.texts.size() >= kMaxCachedTexts) s.texts.clear();
  s.texts[key] = texture;
  return texture;
}

// Takes the widest line and one line skip per line. An empty line still counts for height: "a\n"
// measures as two lines. Outlines are not included; TextRenderer::WorldSize adds its own.
glm::ivec2 TextCache::Measure(const std::string& text, int pixelSize) {
  if (text.empty() || pixelSize <= 0) return {0, 0};
  TTF_Font* font = FontOfSize(pixelSize);
  if (!font) return {0, 0};
  glm::ivec2 size(0, 0);
  size_t start = 0;
  int lines = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    int w = 0, h = 0;
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
    size.x = std::max(size.x, w);
    ++lines;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  size.y = lines * TTF_FontLineSkip(font);
  return size;
}

size_t TextCache::CachedCount() { return State().texts.size(); }

// The path and the search result stay, so the next request reopens the same font. The map is
// emptied after closing so that no closed handle can be found again.
void TextCache::Clear() {
  auto& s = State();
  s.texts.clear();
  for (auto& [size, font] : s.fonts) TTF_CloseFont(font);
  s.fonts.clear();
}

}  // namespace engine
