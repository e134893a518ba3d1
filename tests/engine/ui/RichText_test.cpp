#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include "engine/ui/GlyphCache.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMeasures.h"

using namespace engine;
using namespace engine::ui;

namespace {

struct ExpectedRun {
  std::string text;
  std::optional<Color> color;
  float size;
  bool bold = false, italic = false, rainbow = false;
};

struct Case {
  const char* name;
  std::string input;
  std::vector<ExpectedRun> runs;
};

const Color kRed{1, 0, 0, 1};
const Color kHalfGreen{0, 1, 0, 0x80 / 255.0f};

std::vector<Case> Cases() {
  return {
      {"plain", "abc", {{"abc", std::nullopt, 20}}},
      {"colour six digits", "a<color=#FF0000>b</color>c", {{"a", std::nullopt, 20}, {"b", kRed, 20}, {"c", std::nullopt, 20}}},
      {"colour eight digits", "<color=#00FF0080>g</color>", {{"g", kHalfGreen, 20}}},
      {"colour name", "<color=red>r</color>", {{"r", kRed, 20}}},
      {"size percent of own size", "<size=150%>x</size>y", {{"x", std::nullopt, 30}, {"y", std::nullopt, 20}}},
      {"size in units", "<size=12>x</size>", {{"x", std::nullopt, 12}}},
      {"bold and italic", "<b>b<i>bi</i></b>", {{"b", std::nullopt, 20, true}, {"bi", std::nullopt, 20, true, true}}},
      {"nesting restores outer", "<color=red>a<size=50%>b</size>c</color>",
       {{"a", kRed, 20}, {"b", kRed, 10}, {"c", kRed, 20}}},
      {"rainbow", "<rainb>ok</rainb>", {{"ok", std::nullopt, 20, false, false, true}}},
      {"unknown tag stays", "<skillName>hit</skillName>", {{"<skillName>hit</skillName>", std::nullopt, 20}}},
      {"bad colour stays", "<color=#XYZ>a", {{"<color=#XYZ>a", std::nullopt, 20}}},
      {"tag across a line break stays", "<color=\n#FF0000>a", {{"<color=\n#FF0000>a", std::nullopt, 20}}},
      {"format across lines applies", "<b>a\nb</b>", {{"a\nb", std::nullopt, 20, true}}},
      {"stray closing tag is dropped", "a</b>b", {{"ab", std::nullopt, 20}}},
  };
}

}  // namespace

TEST(RichText, ParsesTagsIntoStyledRuns) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    auto runs = ToRuns(ParseRichText(c.input, 20));
    const std::vector<ExpectedRun>& expected = c.runs;
    ASSERT_EQ(runs.size(), expected.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, expected[i].text);
      EXPECT_EQ(runs[i].style.color.has_value(), expected[i].color.has_value());
      if (runs[i].style.color && expected[i].color) {
        for (int k = 0; k < 4; ++k) EXPECT_NEAR((*runs[i].style.color)[k], (*expected[i].color)[k], 1e-3);
      }
      EXPECT_FLOAT_EQ(runs[i].style.size, expected[i].size);
      EXPECT_EQ(runs[i].style.bold, expected[i].bold);
      EXPECT_EQ(runs[i].style.italic, expected[i].italic);
      EXPECT_EQ(runs[i].style.rainbow, expected[i].rainbow);
    }
  }
}

TEST(RichText, InlineSpriteCountsAsOneCharacter) {
  auto chars = ParseRichText("a<sprite name=\"Inherit\">b", 20);
  ASSERT_EQ(chars.size(), 3u);
  EXPECT_EQ(chars[1].code, kSpriteCode);
  EXPECT_EQ(chars[1].sprite, "Inherit");
}

TEST(RichText, RichTextOffShowsMarkup) {
  EXPECT_EQ(PlainText(ParseRichText("<b>a</b>", 20, false)), "<b>a</b>");
}

TEST(TextLayout, IndexesChineseCharactersInCodePoints) {
  GlyphCache::UseFixedMetrics(true);
  // The markup takes no index; each Chinese character is one index, not three bytes.
  auto chars = ParseRichText("<color=red>攻击</color>[力]", 20);
  TextLayoutSettings settings;
  settings.rect = {0, -100, 500, 100};
  auto layout = LayoutText(chars, settings);
  ASSERT_EQ(layout.chars.size(), 5u);
  EXPECT_EQ(layout.chars[0].code, U'攻');
  EXPECT_EQ(layout.chars[2].code, U'[');
  EXPECT_EQ(layout.chars[3].code, U'力');
  // Fixed metrics: wide characters advance by the size, narrow ones by half.
  EXPECT_FLOAT_EQ(layout.chars[1].bottomLeft.x, 20);
  EXPECT_FLOAT_EQ(layout.chars[3].bottomLeft.x, 50);
  GlyphCache::UseFixedMetrics(false);
}

TEST(TextLayout, WrapsAtSpacesAndAlignsLines) {
  GlyphCache::UseFixedMetrics(true);
  TextLayoutSettings settings;
  settings.rect = {-50, -60, 100, 120};  // 10 narrow characters of size 20 per line
  settings.alignment = TextAnchor::UpperCenter;
  auto layout = LayoutText(ParseRichText("aaaa bbbbbb cc", 20), settings);
  EXPECT_EQ(layout.lineCount, 2);
  EXPECT_EQ(layout.chars[5].line, 1);  // "bbbbbb" does not fit after "aaaa "
  // Line 0 "aaaa" is 40 wide, centred in 100: starts at -20.
  EXPECT_FLOAT_EQ(layout.chars[0].bottomLeft.x, -20);
  // First baseline: the top, half the leading (line 24 around glyphs of 20), the ascent (0.8 of the size).
  EXPECT_FLOAT_EQ(layout.chars[0].baseline, 60 - 2 - 16);
  EXPECT_FLOAT_EQ(layout.chars[5].baseline, 60 - 2 - 16 - 24);

  settings.alignment = TextAnchor::LowerRight;
  settings.wrap = false;
  auto one = LayoutText(ParseRichText("ab", 20), settings);
  EXPECT_FLOAT_EQ(one.chars[1].topRight.x, 50);
  EXPECT_FLOAT_EQ(one.lineCount, 1);
  EXPECT_NEAR(one.chars[0].baseline + 20 * -0.2f - 2.0f, -60, 1e-4);  // line box 24 around 20 of glyph
  GlyphCache::UseFixedMetrics(false);
}

TEST(TextLayout, TruncateHidesLinesBelowTheRect) {
  GlyphCache::UseFixedMetrics(true);
  TextLayoutSettings settings;
  settings.rect = {0, 0, 100, 30};
  settings.overflow = TextOverflow::Truncate;
  auto layout = LayoutText(ParseRichText("a\nb", 20), settings);
  EXPECT_TRUE(layout.chars[0].visible);
  EXPECT_FALSE(layout.chars[2].visible);
  GlyphCache::UseFixedMetrics(false);
}

// A text laid out without wrapping tells how wide a rectangle must be for
// wrapping to break none of its lines: at any width, wrapping breaks a line
// exactly when the reach passes the break width. Trailing spaces reach nowhere.
TEST(TextLayout, BreakReachTellsWhenWrappingBreaksALine) {
  GlyphCache::UseFixedMetrics(true);
  const struct {
    const char* text;
    float reach;  // narrow characters of size 20 are 10 wide
  } texts[] = {{"aaaa bbbbbb\ncc", 110}, {"aaaa      ", 40}, {"a\n\nbbb", 30}};
  for (const auto& text : texts) {
    const auto chars = ParseRichText(text.text, 20);
    TextLayoutSettings settings;
    settings.wrap = false;
    const TextLayoutResult unwrapped = LayoutText(chars, settings);
    EXPECT_FLOAT_EQ(unwrapped.breakReach, text.reach) << text.text;
    for (float width : {text.reach - 1, text.reach, text.reach + 1, 25.0f, 300.0f}) {
      settings.wrap = true;
      settings.rect = {0, 0, width, 100};
      const TextLayoutResult wrapped = LayoutText(chars, settings);
      const bool breaks = unwrapped.breakReach > BreakWidth(width);
      EXPECT_EQ(wrapped.lineCount > unwrapped.lineCount, breaks) << text.text << " at " << width;
      if (!breaks) {
        EXPECT_EQ(wrapped.contentSize, unwrapped.contentSize) << text.text << " at " << width;
      }
    }
  }
  GlyphCache::UseFixedMetrics(false);
}

// Texts of one content share one parse and its measures, and the measures are
// taken again under other glyph metrics: a size measured with the real font is
// not what a text measured with the fixed metrics reads.
TEST(TextMeasures, OneContentIsParsedOnceAndMeasuredPerMetrics) {
  TextMeasures::Clear();
  auto first = TextMeasures::Parse("<b>ab</b> 攻击", 20, true, false, false);
  EXPECT_EQ(TextMeasures::Parse("<b>ab</b> 攻击", 20, true, false, false), first);
  EXPECT_NE(TextMeasures::Parse("<b>ab</b> 攻击", 20, false, false, false), first);
  EXPECT_NE(TextMeasures::Parse("<b>ab</b> 攻击", 20, true, false, true), first);
  EXPECT_EQ(TextMeasures::KeptCount(), 3u);
  EXPECT_TRUE(TextMeasures::Parse("x", 20, true, false, true)->chars[0].style.italic);

  MeasureInputs inputs;
  inputs.baseSize = 20;
  const glm::vec2 real = first->PreferredSize(inputs);
  GlyphCache::UseFixedMetrics(true);
  // Fixed metrics: "ab" and the space advance by half the size, each wide character by the size.
  EXPECT_EQ(first->PreferredSize(inputs), glm::vec2(30 + 40, 24)) << "as measured with the font: " << real.x;
  inputs.wrap = true;
  inputs.width = 45;  // "攻击" moves to a second line
  EXPECT_EQ(first->PreferredSize(inputs), glm::vec2(70, 48));
  inputs.width = 80;
  EXPECT_EQ(first->PreferredSize(inputs), glm::vec2(70, 24));
  GlyphCache::UseFixedMetrics(false);
}
