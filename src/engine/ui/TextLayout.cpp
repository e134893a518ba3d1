/*
 * Places characters in four passes: measure each advance, cut the text into line ranges, size a
 * box for each line, then walk down from the aligned top assigning positions. Glyph metrics are
 * requested in raster pixels and divided by the scale, so positions come out in the rectangle's
 * units. The ranges are contiguous and cover every index, which keeps result.chars matched one to
 * one with the input, spaces and line breaks included.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/GlyphCache.h"

namespace engine::ui {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
bool BreaksAnywhere(char32_t c) { return c >= 0x2E80 && c != kSpriteCode; }

}  // namespace

// Rounds to whole pixels and never goes below 1: size 10.4 at scale 1.5 is 15.6, so 16.
int RasterSize(float size, float scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }

TextLayoutResult LayoutText(const std::vector<RichChar>& chars, const TextLayoutSettings& settings) {
  TextLayoutResult result;
  const float scale = settings.rasterScale > 0 ? settings.rasterScale : 1.0f;
  const size_t n = chars.size();
  result.chars.resize(n);
  std::vector<float> advance(n);
  for (size_t i = 0; i < n; ++i) {
    const RichChar& c = chars[i];
    LaidChar& out = result.chars[i];
    out.code = c.code;
    out.style = c.style;
    out.sprite = c.sprite;
    out.rasterSize = RasterSize(c.style.size, scale);
    advance[i] = c.sprite.empty() ? GlyphCache::Advance(c.code, out.rasterSize, c.style.bold, c.style.italic) / scale
                                  : c.style.size;
  }

  // Lines as [begin, end) ranges; a '\n' ends its line and belongs to it.
  std::vector<std::pair<size_t, size_t>> lines;
  size_t begin = 0;
  float x = 0;
  size_t lastBreak = SIZE_MAX;  // a line may end after this index
  for (size_t i = 0; i < n; ++i) {
    char32_t code = chars[i].code;
    if (code == U'\n') {
      lines.push_back({begin, i + 1});
      begin = i + 1;
      x = 0;
      lastBreak = SIZE_MAX;
      continue;
    }
    // Leaves out spaces and a line's first character because neither can trigger a wrap below; the
    // two conditions must stay alike for breakReach to predict wrapping.
    if (i > begin && !IsSpace(code)) result.breakReach = std::max(result.breakReach, x + advance[i]);
    bool overflows = settings.wrap && i > begin && !IsSpace(code) && x + advance[i] > BreakWidth(settings.rect.width);
    if (overflows) {
      // A wide character breaks before itself; otherwise the cut follows the last break, or splits
      // the word at i when the line has none. With advances of 10 and width 40, the d of "ab cd"
      // would end at 50; lastBreak is 2, so the cut is 3 and "cd" moves down. The check against
      // begin is needed because lastBreak can be set to i - 1 just after a cut at i.
      size_t cut = BreaksAnywhere(code) ? i : (lastBreak != SIZE_MAX && lastBreak >= begin ? lastBreak + 1 : i);
      lines.push_back({begin, cut});
      begin = cut;
      x = 0;
      // Characters carried to the new line count again: in that example x restarts at 10 for the
      // c.
      for (size_t k = begin; k < i; ++k) x += advance[k];
      lastBreak = SIZE_MAX;
    }
    if (IsSpace(code) || BreaksAnywhere(code)) lastBreak = i;
    else if (i > 0 && BreaksAnywhere(chars[i - 1].code)) lastBreak = i - 1;
    x += advance[i];
  }
  // Unconditional, so an empty text has one line and a text ending in '\n' gets an empty last one.
  lines.push_back({begin, n});

  struct LineBox {
    float width = 0, ascent = 0, descent = 0, height = 0;
  };
  std::vector<LineBox> boxes;
  float totalHeight = 0, widest = 0;
  for (auto [b, e] : lines) {
    LineBox box;
    bool any = false;
    for (size_t i = b; i < e; ++i) {
      FontMetrics m = GlyphCache::Metrics(result.chars[i].rasterSize, chars[i].style.bold, chars[i].style.italic);
      box.ascent = std::max(box.ascent, m.ascent / scale);
      // Descent is measured upwards from the baseline and so is negative below it; the minimum is
      // the deepest.
      box.descent = std::min(box.descent, m.descent / scale);
      box.height = std::max(box.height, m.lineSkip / scale);
      any = true;
    }
    if (!any) {
      FontMetrics m = GlyphCache::Metrics(RasterSize(settings.baseSize, scale), false, false);
      box = {0, m.ascent / scale, m.descent / scale, m.lineSkip / scale};
    }
    box.height *= settings.lineSpacing;
    // Trailing spaces and the line break do not count for alignment.
    size_t last = e;
    while (last > b && (IsSpace(chars[last - 1].code) || chars[last - 1].code == U'\n')) --last;
    for (size_t i = b; i < last; ++i) box.width += advance[i];
    widest = std::max(widest, box.width);
    totalHeight += box.height;
    boxes.push_back(box);
  }

  const UIRect& r = settings.rect;
  glm::vec2 align = AnchorFractions(settings.alignment);
  // With height 100, totalHeight 40 and align.y 0.5, the first line starts 30 below the upper
  // edge. Taller text makes the difference negative and spills out by the same fraction.
  float top = r.y + r.height - (r.height - totalHeight) * align.y;
  for (size_t li = 0; li < lines.size(); ++li) {
    const LineBox& box = boxes[li];
    // Spare line height is split evenly above and below: height 40, ascent 24 and descent -8 leave
    // 8, so the baseline is 28 under top.
    float baseline = top - box.ascent - (box.height - (box.ascent - box.descent)) * 0.5f;
    // A truncated line is only hidden; its characters still get positions and keep their indices.
    bool clipped = settings.overflow == TextOverflow::Truncate && baseline + box.descent < r.y - 1e-3f;
    float penX = r.x + (r.width - box.width) * align.x;
    for (size_t i = lines[li].first; i < lines[li].second; ++i) {
      LaidChar& c = result.chars[i];
      FontMetrics m = GlyphCache::Metrics(c.rasterSize, c.style.bold, c.style.italic);
      c.line = static_cast<int>(li);
      c.baseline = baseline;
      c.ascent = m.ascent / scale;
      c.bottomLeft = {penX, baseline + m.descent / scale};
      c.topRight = {penX + advance[i], baseline + m.ascent / scale};
      c.visible = !clipped && !IsSpace(c.code) && c.code != U'\n';
      penX += advance[i];
    }
    top -= box.height;
  }
  result.lineCount = static_cast<int>(lines.size());
  result.contentSize = {widest, totalHeight};
  return result;
}

}  // namespace engine::ui
