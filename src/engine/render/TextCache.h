// Text is rasterised by SDL_ttf into white textures that the shaders tint, and
// kept by string and pixel size so a label that does not change costs one
// texture. The font is the first system font covering Chinese that fontconfig
// finds (WenQuanYi Micro Hei where installed), since many of the game's texts are Chinese.
#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

class TextCache {
 public:
  // The texture of the text at that pixel size (lines split at '\n', centred);
  // none for empty text or when no font can be opened (logged once). With an
  // outline the glyphs get a black rim that many pixels wide, and the texture
  // grows by it on every side, so the text reads over any background.
  static std::shared_ptr<Texture> Get(const std::string& text, int pixelSize, int outlinePixels = 0);
  // Size in pixels the text would take, without making a texture; zero without a font.
  static glm::ivec2 Measure(const std::string& text, int pixelSize);

  // The font file in use: an explicit one, else fontconfig's answer; empty when none.
  static const std::string& FontPath();
  static void SetFontPath(const std::string& path);
  // Finds the font and reads its file now, as a scene starts, so that the first
  // text laid out in a frame does neither; false without a font.
  static bool LoadFont();
  // Textures cached now (tests and the benchmark read it).
  static size_t CachedCount();
  static void Clear();
};

}  // namespace engine
