/*
 * Decodes UTF-8 into code points and walks them once, offering each complete bracketed piece to
 * ApplyTag. A known tag changes the running State or appends a sprite character; the other code
 * points are emitted with the style State holds at that moment. The resulting characters can then
 * be grouped into runs or flattened back to UTF-8.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine::ui {
namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Trims spaces outside the quotes and keeps those inside. A lone or mismatched quote stays part of
// the value.
std::string Unquote(std::string s) {
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  while (!s.empty() && s.back() == ' ') s.pop_back();
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
  return s;
}

// The whole string has to be a number: "12px" gives none, because parsing stops before its end.
std::optional<float> Number(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  if (end != s.c_str() + s.size()) return std::nullopt;
  return v;
}

// Colours and sizes are stacks, so a closing tag brings back the enclosing value. The flags are
// counters, so text stays bold after the first of two nested closing tags. Each kind is tracked
// apart, which lets tags of different kinds overlap.
struct State {
  float baseSize;
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0, italic = 0, rainbow = 0;
  RichStyle Style() const {
    RichStyle s;
    if (!colors.empty()) s.color = colors.back();
    s.size = sizes.empty() ? baseSize : sizes.back();
    s.bold = bold > 0;
    s.italic = italic > 0;
    s.rainbow = rainbow > 0;
    return s;
  }
};

// Applies a tag; false when it is not one we know, so it stays as text.
bool ApplyTag(const std::string& body, State& state, std::vector<RichChar>& out) {
  if (body.empty()) return false;
  if (body[0] == '/') {
    std::string name = Lower(body.substr(1));
    // A stray closing tag still counts as applied, so it is removed from the text instead of being
    // shown.
    auto pop = [](auto& stack) {
      if (!stack.empty()) stack.pop_back();
      return true;
    };
    auto dec = [](int& n) {
      if (n > 0) --n;
      return true;
    };
    if (name == "color") return pop(state.colors);
    if (name == "size") return pop(state.sizes);
    if (name == "b") return dec(state.bold);
    if (name == "i") return dec(state.italic);
    if (name == "rainb") return dec(state.rainbow);
    return false;
  }
  std::string lower = Lower(body);
  if (lower == "b") return ++state.bold, true;
  if (lower == "i") return ++state.italic, true;
  if (lower == "rainb") return ++state.rainbow, true;
  size_t eq = body.find('=');
  std::string key = Lower(body.substr(0, eq));
  std::string value = eq == std::string::npos ? "" : Unquote(body.substr(eq + 1));
  while (!key.empty() && key.back() == ' ') key.pop_back();
  if (key == "color") {
    auto color = ParseHtmlColor(value);
    if (!color) return false;
    state.colors.push_back(*color);
    return true;
  }
  if (key == "size") {
    bool percent = !value.empty() && value.back() == '%';
    auto n = Number(percent ? value.substr(0, value.size() - 1) : value);
    if (!n || *n < 0) return false;
    // A percentage refers to the base size, not to the enclosing tag: with a base of 20, 150% is
    // 30 even inside a size of 40.
    state.sizes.push_back(percent ? state.baseSize * *n / 100.0f : *n);
    return true;
  }
  // A sprite tag without a usable name, such as <sprite index=3>, is refused and stays as text.
  if (key.rfind("sprite", 0) == 0) {
    // <sprite name=X> or <sprite=X>
    std::string name;
    if (key == "sprite") name = value;
    else if (Lower(body.substr(0, 12)).rfind("sprite name", 0) == 0) name = value;
    if (name.empty()) return false;
    RichChar c;
    c.code = kSpriteCode;
    c.style = state.Style();
    c.sprite = name;
    out.push_back(c);
    return true;
  }
  return false;
}

}  // namespace

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a character.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // A bad lead byte or a sequence cut off by the end gives one replacement character and skips a
    // single byte, so decoding can pick up again at the next one.
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits. For C3 A9, C3 leaves 3, and shifting in 0x29
    // from A9 gives 0xE9.
    char32_t code = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      code = (code << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(code);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// The reverse of the decoding, with one to four bytes by range: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::vector<RichChar> ParseRichText(const std::string& text, float baseSize, bool richText) {
  std::u32string codes = DecodeUtf8(text);
  std::vector<RichChar> out;
  State state{baseSize, {}, {}};
  for (size_t i = 0; i < codes.size(); ++i) {
    if (richText && codes[i] == U'<') {
      // The scan also stops at another opening bracket, so in "a < b <i>" the first bracket stays
      // text and the second still starts a tag.
      size_t close = i + 1;
      while (close < codes.size() && codes[close] != U'>' && codes[close] != U'\n' && codes[close] != U'<') ++close;
      if (close < codes.size() && codes[close] == U'>') {
        std::string body;
        for (size_t k = i + 1; k < close; ++k) AppendUtf8(body, codes[k]);
        if (ApplyTag(body, state, out)) {
          // The loop's own increment then steps past the closing bracket. A refused tag falls
          // through, and its characters are emitted one by one.
          i = close;
          continue;
        }
      }
    }
    out.push_back({codes[i], state.Style(), {}});
  }
  return out;
}

std::vector<RichRun> ToRuns(const std::vector<RichChar>& chars) {
  std::vector<RichRun> runs;
  for (const RichChar& c : chars) {
    bool sprite = !c.sprite.empty();
    // A sprite gets a run to itself with empty text, and the text after it opens a new run even in
    // the same style: "ab", a sprite and "c" make three runs.
    if (runs.empty() || sprite || !runs.back().sprite.empty() || !(runs.back().style == c.style))
      runs.push_back({"", c.style, c.sprite});
    if (!sprite) AppendUtf8(runs.back().text, c.code);
  }
  return runs;
}

// A sprite shows up as its placeholder code, so the character count stays equal to the input's.
std::string PlainText(const std::vector<RichChar>& chars) {
  std::string out;
  for (const RichChar& c : chars) AppendUtf8(out, c.code);
  return out;
}

}  // namespace engine::ui
