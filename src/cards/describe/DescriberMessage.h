// One line of a description window: a rich text, or a preview of a runtime card,
// with an optional background colour, text opacity and alignment. Built by the
// card describer and the other inspectable objects, shown by the interface.
// Lives with the cards because the card describer produces these lines and the
// interface sits above the cards.
#pragma once
#include <memory>
#include <optional>
#include <string>

namespace Game::Cards {
class Card;
}

namespace Game::UI {

// How the rich-text renderer places a line: Left is middle-left, Center is
// centred on the midline.
enum class TextAlignmentOptions : int { Left = 0, Center = 1 };

class DescriberMessage {
 public:
  std::shared_ptr<Game::Cards::Card> CardData;  // set: the line previews this card
  std::optional<std::string> BackGroundColorStr;  // none: the template's background
  std::string Content;
  float TextAlpha = 1.0f;
  TextAlignmentOptions alignmentOption = TextAlignmentOptions::Left;

  explicit DescriberMessage(std::string content);
  DescriberMessage(std::string content, TextAlignmentOptions alignment);
  DescriberMessage(std::string content, std::optional<std::string> color);
  DescriberMessage(std::string content, std::optional<std::string> color, float alpha);
  explicit DescriberMessage(std::shared_ptr<Game::Cards::Card> card);
  DescriberMessage(std::shared_ptr<Game::Cards::Card> card, std::string content);
  DescriberMessage(std::shared_ptr<Game::Cards::Card> card, std::string content, std::optional<std::string> color,
                   float alpha, TextAlignmentOptions alignment);

  bool IsCardMessage() const { return CardData != nullptr; }
};

}  // namespace Game::UI
