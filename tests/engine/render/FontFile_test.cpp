#include "engine/render/FontFile.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/TextCache.h"

namespace {

namespace fs = std::filesystem;

class FontFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0) << TTF_GetError();
    path_ = engine::TextCache::FontPath();
    if (path_.empty()) GTEST_SKIP() << "no font covering Chinese was found by fontconfig";
  }
  std::string path_;
};

struct GlyphBox {
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  bool operator==(const GlyphBox&) const = default;
};

GlyphBox BoxOf(TTF_Font* font, char32_t code) {
  GlyphBox box;
  EXPECT_EQ(TTF_GlyphMetrics32(font, static_cast<Uint32>(code), &box.minX, &box.maxX, &box.minY, &box.maxY,
                               &box.advance),
            0);
  return box;
}

// Opened on the bytes in memory, a font measures as the same font opened on
// the file, at every size and style, and fonts opened on the same bytes do not
// take them away from each other when one is closed.
TEST_F(FontFileTest, AFontFromMemoryMeasuresAsTheFile) {
  struct Case {
    int size;
    int style;
  };
  for (const Case& c : {Case{18, TTF_STYLE_NORMAL}, Case{23, TTF_STYLE_BOLD}, Case{48, TTF_STYLE_NORMAL}}) {
    SCOPED_TRACE("size " + std::to_string(c.size) + " style " + std::to_string(c.style));
    TTF_Font* first = engine::FontFile::Open(path_, c.size);
    TTF_Font* fromMemory = engine::FontFile::Open(path_, c.size);
    TTF_Font* fromFile = TTF_OpenFont(path_.c_str(), c.size);
    ASSERT_TRUE(first && fromMemory && fromFile) << TTF_GetError();
    TTF_CloseFont(first);
    TTF_SetFontStyle(fromMemory, c.style);
    TTF_SetFontStyle(fromFile, c.style);
    EXPECT_EQ(TTF_FontAscent(fromMemory), TTF_FontAscent(fromFile));
    EXPECT_EQ(TTF_FontDescent(fromMemory), TTF_FontDescent(fromFile));
    EXPECT_EQ(TTF_FontLineSkip(fromMemory), TTF_FontLineSkip(fromFile));
    for (char32_t code : {U'A', U'g', U'7', U'阳', U'光', U'，'})
      EXPECT_EQ(BoxOf(fromMemory, code), BoxOf(fromFile, code)) << "U+" << std::hex << static_cast<int>(code);
    TTF_CloseFont(fromMemory);
    TTF_CloseFont(fromFile);
  }
}

// A path that cannot be read, or a file that is no font, opens nothing and
// says why; a file that could not be read is tried again once it is there.
TEST_F(FontFileTest, AMissingOrBrokenFileOpensNothingAndIsTriedAgain) {
  const fs::path dir = fs::temp_directory_path() / ("thornvale-fontfile-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string missing = (dir / "later.ttc").string();
  const std::string notAFont = (dir / "notes.ttf").string();
  std::ofstream(notAFont) << "not a font";

  for (const std::string& bad : {std::string(), missing, notAFont}) {
    SCOPED_TRACE("path \"" + bad + "\"");
    SDL_ClearError();
    EXPECT_EQ(engine::FontFile::Open(bad, 20), nullptr);
    if (!bad.empty()) {
      EXPECT_STRNE(SDL_GetError(), "");
    }
  }
  EXPECT_FALSE(engine::FontFile::Load(""));
  EXPECT_FALSE(engine::FontFile::Load(missing));
  EXPECT_NE(std::string(SDL_GetError()).find("later.ttc"), std::string::npos) << SDL_GetError();

  fs::copy_file(path_, missing);
  EXPECT_TRUE(engine::FontFile::Load(missing));
  TTF_Font* font = engine::FontFile::Open(missing, 20);
  EXPECT_NE(font, nullptr) << TTF_GetError();
  if (font) TTF_CloseFont(font);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
