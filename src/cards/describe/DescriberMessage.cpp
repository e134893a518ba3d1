/*
 * Constructors for one description line, each setting some of the fields and leaving the rest at
 * the defaults in the class. Strings and card pointers are taken by value and moved in, so a
 * caller's shared card gains an owner and is not cloned.
 */
#include "cards/describe/DescriberMessage.h"

#include "cards/Card.h"

namespace Game::UI {

DescriberMessage::DescriberMessage(std::string content) : Content(std::move(content)) {}

DescriberMessage::DescriberMessage(std::string content, TextAlignmentOptions alignment)
    : Content(std::move(content)), alignmentOption(alignment) {}

DescriberMessage::DescriberMessage(std::string content, std::optional<std::string> color)
    : BackGroundColorStr(std::move(color)), Content(std::move(content)) {}

DescriberMessage::DescriberMessage(std::string content, std::optional<std::string> color, float alpha)
    : BackGroundColorStr(std::move(color)), Content(std::move(content)), TextAlpha(alpha) {}

// Content stays empty here. The line counts as a card preview only through a non-null CardData, so
// a null card makes an empty text line.
DescriberMessage::DescriberMessage(std::shared_ptr<Game::Cards::Card> card) : CardData(std::move(card)) {}

DescriberMessage::DescriberMessage(std::shared_ptr<Game::Cards::Card> card, std::string content)
    : CardData(std::move(card)), Content(std::move(content)) {}

DescriberMessage::DescriberMessage(std::shared_ptr<Game::Cards::Card> card, std::string content,
                                   std::optional<std::string> color, float alpha, TextAlignmentOptions alignment)
    : CardData(std::move(card)),
      BackGroundColorStr(std::move(color)),
      Content(std::move(content)),
      TextAlpha(alpha),
      alignmentOption(alignment) {}

}  // namespace Game::UI
