// A text element of the canvas with rich text (see RichText.h), laid out in its
// rectangle (TextLayout.h) and drawn one glyph at a time so every character can
// carry its own colour, size and the animated rainbow. The layout is rebuilt only
// when the text or something it depends on changes. Inline sprites are found by
// name through a resolver the game installs.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/SceneChanges.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMeasures.h"

namespace engine::ui {

class Text : public Graphic {
 public:
  using SpriteResolver = std::function<std::shared_ptr<Sprite>(const std::string& name)>;

  const std::string& text() const { return text_; }
  void SetText(const std::string& value) {
    if (value == text_) return;
    text_ = value;
    ++textVersion_;
    NoteResize();
  }

  float fontSize = 32.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  float lineSpacing = 1.0f;
  bool bold = false;
  bool italic = false;
  // Rainbow hue turns per second, and hue step from one character to the next.
  float rainbowSpeed = 0.5f;
  float rainbowSpread = 0.08f;

  // The laid-out characters, indexed in code points of the text without markup.
  const TextLayoutResult& Layout();
  const std::vector<LaidChar>& characters() { return Layout().chars; }
  std::string plainText();

  glm::vec2 PreferredSize() override;
  void Draw(UIDrawContext& context) override;

  static void SetSpriteResolver(SpriteResolver resolver);

 private:
  struct Key {
    uint64_t textVersion;
    UIRect rect;
    float fontSize, lineSpacing, rasterScale;
    TextAnchor alignment;
    bool richText, wrap, bold, italic;
    TextOverflow overflow;
    bool operator==(const Key& o) const {
      return textVersion == o.textVersion && rect.x == o.rect.x && rect.y == o.rect.y && rect.width == o.rect.width &&
             rect.height == o.rect.height && fontSize == o.fontSize && lineSpacing == o.lineSpacing &&
             rasterScale == o.rasterScale && alignment == o.alignment && richText == o.richText && wrap == o.wrap &&
             bold == o.bold && italic == o.italic && overflow == o.overflow;
    }
  };
  Key CurrentKey();
  const ParsedText& Parse();
  float RasterScale();

  std::string text_;
  uint64_t textVersion_ = 0;  // counts the texts set, so a kept key need not copy the text
  bool hasLayout_ = false;
  Key key_{};
  TextLayoutResult layout_;
  // The characters of the text as parsed for the size, the layout and the plain
  // text alike, shared with every text of the same content.
  struct ParseKey {
    uint64_t textVersion;
    float fontSize;
    bool richText, bold, italic;
    bool operator==(const ParseKey&) const = default;
  };
  ParseKey parsedKey_{};
  std::shared_ptr<const ParsedText> parsed_;
};

}  // namespace engine::ui
