// Expands the brace references of authored description texts ("{CardType.X}",
// "{ItemType.X}", a skill asset name, optionally with "*") and turns a text into a
// list of description lines without repeats: the text, the skills it names (depth
// first), one preview per card type and one line per item. Cards, skills and the
// interface all describe themselves through it.
//
// Items belong to a subsystem above the cards, so item references are read
// through the item query service; without it an item reference is reported as
// unparsable and left as written.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "cards/describe/DescriberMessage.h"

namespace Game::Cards {
class Card;
class CardSkillInfo;
}  // namespace Game::Cards
namespace Game::ITEM {
class PassiveItem;
enum class ItemType : int;
}  // namespace Game::ITEM

namespace Game::UI {

class DescriberMessageUtils {
 public:
  using CardPtr = std::shared_ptr<Game::Cards::Card>;
  using ItemPtr = std::shared_ptr<const Game::ITEM::PassiveItem>;
  using InfoPtr = std::shared_ptr<Game::Cards::CardSkillInfo>;
  using MessageList = std::vector<DescriberMessage>;
  using ContentSet = std::unordered_set<std::string>;

  static constexpr const char* HighlightTag = "skillName";
  static constexpr const char* HighlightSize = "125%";

  struct DescriptionReferenceParseResult {
    std::string Description;
    std::vector<InfoPtr> SkillInfos;  // one per skill reference, repeats included
    std::vector<CardPtr> Cards;       // a new card per card reference
    std::vector<ItemPtr> Items;
  };

  static DescriptionReferenceParseResult ParseDescriptionReference(const std::string& input);

  // Appends unless the content set already holds the content (which then joins it).
  static void AddWithoutRepeat(MessageList& list, DescriberMessage message, ContentSet* contentSet);
  static void AddDescriptionWithSkillReference(MessageList& list, const std::string& description,
                                               ContentSet* contentSet,
                                               const std::optional<std::string>& subInfoBackgroundColor,
                                               float subInfoAlpha);
  static void AddSkillInfoMessages(MessageList& list, const std::vector<InfoPtr>& infos, ContentSet* contentSet,
                                   const std::optional<std::string>& backgroundColor, float textAlpha);
  static void AddSkillInfoMessageRecursive(MessageList& list, const InfoPtr& info, ContentSet* contentSet,
                                           const std::optional<std::string>& backgroundColor, float textAlpha);
  // One preview per card type, counting the previews already in the list.
  static void AddCardPreviewMessages(MessageList& list, const std::vector<CardPtr>& cards);
  static void AddItemReferenceMessages(MessageList& list, const std::vector<ItemPtr>& items, ContentSet* contentSet,
                                       const std::optional<std::string>& subInfoBackgroundColor, float subInfoAlpha);
  // None for an empty description.
  static std::optional<MessageList> BuildMessagesFromDescription(
      const std::string& description, const std::optional<std::string>& subInfoBackgroundColor, float subInfoAlpha);

  static bool TryParseCardReference(const std::string& token, CardPtr& card);
  static bool TryParseItemReference(const std::string& token, ItemPtr& item);
  static bool TryParseSkillReference(const std::string& token, InfoPtr& skillInfo);

  static std::string GetHighlightedCardName(const Game::Cards::Card* card);
  static std::string GetHighlightedItemName(const Game::ITEM::PassiveItem* item);
};

}  // namespace Game::UI
