/*
 * Keeps one parse of each text content in a program-wide map, and lets each parse remember its
 * latest measured sizes. A text calls Parse with its content and then PreferredSize on the shared
 * result, which lays the characters out once or twice when no kept measure fits. Parses are handed
 * out as shared pointers, so emptying the map leaves those still held intact.
 */
#include "engine/ui/TextMeasures.h"

#include <unordered_map>

#include "engine/ResetList.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {
namespace {

// Texts that change every frame (a counter, what is typed) would grow the kept
// parses without end: past this many they start again.
constexpr size_t kMaxKept = 4096;
// The widths a wrapping text is measured at in turn while its layout settles.
constexpr size_t kMaxMeasuresEach = 4;

struct ParseKey {
  std::string text;
  float fontSize;
  bool richText, bold, italic;
  bool operator==(const ParseKey&) const = default;
};

struct ParseKeyHash {
  size_t operator()(const ParseKey& key) const {
    // Equality on the full key decides a match; a hash collision costs time, not correctness.
    size_t hash = std::hash<std::string>()(key.text);
    hash ^= std::hash<float>()(key.fontSize) + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash ^ (static_cast<size_t>(key.richText) | static_cast<size_t>(key.bold) << 1 |
                   static_cast<size_t>(key.italic) << 2);
  }
};

std::unordered_map<ParseKey, std::shared_ptr<const ParsedText>, ParseKeyHash>& Kept() {
  static std::unordered_map<ParseKey, std::shared_ptr<const ParsedText>, ParseKeyHash> kept;
  return kept;
}

const ResetList::Entry kReset(ResetList::Scope::Program, ResetList::kEngineOrder, [] { Kept().clear(); });

}  // namespace

glm::vec2 ParsedText::PreferredSize(const MeasureInputs& inputs) const {
  // Measures from an older generation simply stop matching and stay until newer ones push them
  // out.
  const uint64_t generation = GlyphCache::Generation();
  for (const Measured& m : measured_)
    if (m.generation == generation && m.inputs == inputs) return m.size;
  TextLayoutSettings settings;
  // Height can be 0 because only contentSize and breakReach are read, and neither depends on it.
  settings.rect = {0, 0, inputs.width, 0};
  settings.rasterScale = inputs.rasterScale;
  settings.lineSpacing = inputs.lineSpacing;
  settings.baseSize = inputs.baseSize;
  settings.wrap = false;
  const TextLayoutResult unwrapped = LayoutText(chars, settings);
  float height = unwrapped.contentSize.y;
  // The second layout runs only if wrapping would move something: at width 100, a reach of 90
  // keeps the unwrapped height, while 140 lays out again. The returned width stays the unwrapped
  // one in both cases.
  if (inputs.wrap && unwrapped.breakReach > BreakWidth(inputs.width)) {
    settings.wrap = true;
    height = LayoutText(chars, settings).contentSize.y;
  }
  const glm::vec2 size{unwrapped.contentSize.x, height};
  // Drops the measure added first, not the one least recently used.
  if (measured_.size() >= kMaxMeasuresEach) measured_.erase(measured_.begin());
  measured_.push_back({inputs, generation, size});
  return size;
}

std::shared_ptr<const ParsedText> TextMeasures::Parse(const std::string& text, float fontSize, bool richText, bool bold,
                                                      bool italic) {
  auto& kept = Kept();
  ParseKey key{text, fontSize, richText, bold, italic};
  if (auto it = kept.find(key); it != kept.end()) return it->second;
  auto parsed = std::make_shared<ParsedText>();
  parsed->chars = ParseRichText(text, fontSize, richText);
  if (bold || italic)
    for (auto& c : parsed->chars) {
      // The whole-text flags can only add to a character's tagged style, never remove from it.
      c.style.bold = c.style.bold || bold;
      c.style.italic = c.style.italic || italic;
    }
  // Emptied before the insertion, so the new parse is itself kept.
  if (kept.size() >= kMaxKept) kept.clear();
  kept.emplace(std::move(key), parsed);
  return parsed;
}

size_t TextMeasures::KeptCount() { return Kept().size(); }

void TextMeasures::Clear() { Kept().clear(); }

}  // namespace engine::ui
