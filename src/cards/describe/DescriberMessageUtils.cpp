/*
 * Turns descriptions with braced references into the lines of a description window.
 * ParseDescriptionReference replaces each reference with display text and collects the cards,
 * items and skills it found; the Add methods then append lines for those, walking down through
 * nested skills. Callers share one message list and, optionally, one set of texts already shown,
 * which together keep repeats out. Card previews are compared by card type, text lines by their
 * content.
 */
#include "cards/describe/DescriberMessageUtils.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "cards/Card.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillInfo.h"
#include "cards/CardType.h"
#include "cards/IItemQuery.h"
#include "cards/config/ConfigLoader.h"
#include "cards/describe/Pcre2Regex.h"
#include "engine/Log.h"
#include "framework/Service.h"

namespace Game::UI {
namespace {

using Game::Cards::CardType;

constexpr const char* kCardPrefix = "CardType.";
constexpr const char* kItemPrefix = "ItemType.";

// Compiled once, on first use. Group 1 is the text between the braces, which must be non-empty and
// hold no brace itself: "{}" is left alone, and in "{a{b}}" only "{b}" matches.
const Game::Cards::Pcre2Regex& ReferencePattern() {
  static const Game::Cards::Pcre2Regex pattern("\\{([^{}]+)\\}");
  return pattern;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // The size test comes first because std::equal reads b for the full length of a. The casts are
  // needed because std::tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A value name without regard to case, or a number, as the enumeration parser reads it.
std::optional<CardType> ParseCardTypeIgnoreCase(const std::string& text) {
  for (const auto& [value, name] : Quillmoor::EnumNames<CardType>::Table().Entries())
    if (EqualsIgnoreCase(text, name)) return value;
  return Quillmoor::ParseEnum<CardType>(text);
}

std::string Highlight(const std::string& name) {
  return std::string("<size=") + DescriberMessageUtils::HighlightSize + "><" + DescriberMessageUtils::HighlightTag +
         ">" + name + "</" + DescriberMessageUtils::HighlightTag + "></size>";
}

}  // namespace

DescriberMessageUtils::DescriptionReferenceParseResult DescriberMessageUtils::ParseDescriptionReference(
    const std::string& input) {
  DescriptionReferenceParseResult result;
  // Card, item and skill are tried in that order and the first success supplies the replacement. A
  // token with a known prefix that fails to resolve still falls through to the skill lookup. What
  // nothing recognises returns group 0, so it keeps its braces. Repeated references are collected
  // each time; the Add methods drop the repeats.
  result.Description = ReferencePattern().ReplaceAll(input, [&](const Game::Cards::Pcre2Regex::Match& match) {
    const std::string& token = match.groups[1];
    CardPtr card;
    if (TryParseCardReference(token, card)) {
      result.Cards.push_back(card);
      return GetHighlightedCardName(card.get());
    }
    ItemPtr item;
    if (TryParseItemReference(token, item)) {
      result.Items.push_back(item);
      return GetHighlightedItemName(item.get());
    }
    InfoPtr info;
    if (TryParseSkillReference(token, info)) {
      result.SkillInfos.push_back(info);
      return info->GetSkillName(true);
    }
    return match.groups[0];
  });
  return result;
}

bool DescriberMessageUtils::TryParseCardReference(const std::string& token, CardPtr& card) {
  card.reset();
  if (!StartsWith(token, kCardPrefix)) return false;
  // Cuts the nine characters of the prefix, so "CardType.3" hands "3" to the parser.
  auto type = ParseCardTypeIgnoreCase(token.substr(std::char_traits<char>::length(kCardPrefix)));
  if (!type) {
    engine::Log::Warning("[DescriberMessageUtils] Cannot parse card type reference: " + token);
    return false;
  }
  auto config = Game::Cards::CardFactory::GetCardConfig(*type);
  if (!config) {
    engine::Log::Warning("[DescriberMessageUtils] Card config not found for reference: " + token);
    return false;
  }
  // The reference gets a card created for it from the config, and this card is what the preview
  // line later holds.
  card = Game::Cards::CardFactory::CreateCard(*config);
  return card != nullptr;
}

bool DescriberMessageUtils::TryParseItemReference(const std::string& token, ItemPtr& item) {
  item.reset();
  if (!StartsWith(token, kItemPrefix)) return false;
  const Game::ITEM::IItemQuery* items = Quillmoor::Service<Game::ITEM::IItemQuery>::Get();
  std::optional<Game::ITEM::ItemType> type;
  if (items) type = items->ParseItemType(token.substr(std::char_traits<char>::length(kItemPrefix)));
  // Also taken when no item service is registered, since type then stays empty. Past this check
  // items is known to be non-null.
  if (!type) {
    engine::Log::Warning("[DescriberMessageUtils] Cannot parse item type reference: " + token);
    return false;
  }
  item = items->GetItemData(*type);
  if (!item) {
    engine::Log::Warning("[DescriberMessageUtils] Item config not found for reference: " + token);
    return false;
  }
  return true;
}

// Fails without a log entry, unlike the card and item parsers: skills have no prefix, so any
// braced text may end up here.
bool DescriberMessageUtils::TryParseSkillReference(const std::string& token, InfoPtr& skillInfo) {
  skillInfo.reset();
  if (token.empty()) return false;
  std::string name = token;
  // A trailing star marks the skill as mergeable and is not part of its name: "Burn*" looks up
  // "Burn".
  const bool forceMergeable = name.back() == '*';
  if (forceMergeable) name.pop_back();
  auto asset = Game::Cards::ConfigLoader::FindSkillAsset(name);
  if (!asset) return false;
  // A skill already being expanded further up stays as written: no endless descent.
  if (Game::Cards::CardSkillInfo::IsBeingExpanded(asset->name)) return false;
  // The registry's asset is const and shared, so the flag is changed on a copy. The star can only
  // switch it on; without one the asset's own value stands.
  Game::Cards::CardSkillSO copy = *asset;
  copy.IsMergeable = forceMergeable || asset->IsMergeable;
  skillInfo = std::make_shared<Game::Cards::CardSkillInfo>(copy);
  return true;
}

std::string DescriberMessageUtils::GetHighlightedCardName(const Game::Cards::Card* card) {
  return card ? Highlight(card->cardData->CardName) : "";
}

std::string DescriberMessageUtils::GetHighlightedItemName(const Game::ITEM::PassiveItem* item) {
  const Game::ITEM::IItemQuery* items = Quillmoor::Service<Game::ITEM::IItemQuery>::Get();
  if (!item || !items) return "";
  return Highlight(items->GetName(*item));
}

// Only the text is compared, so the same content in another colour or opacity is still a repeat. A
// null set turns the check off and the message is appended regardless.
void DescriberMessageUtils::AddWithoutRepeat(MessageList& list, DescriberMessage message, ContentSet* contentSet) {
  if (contentSet && !contentSet->insert(message.Content).second) return;
  list.push_back(std::move(message));
}

// The order of calls is the order on screen: the description itself, its skills with their nested
// skills, card previews, then items. The background colour and opacity apply to skill lines only.
void DescriberMessageUtils::AddDescriptionWithSkillReference(MessageList& list, const std::string& description,
                                                             ContentSet* contentSet,
                                                             const std::optional<std::string>& subInfoBackgroundColor,
                                                             float subInfoAlpha) {
  if (description.empty()) return;
  auto parsed = ParseDescriptionReference(description);
  AddWithoutRepeat(list, DescriberMessage(parsed.Description), contentSet);
  AddSkillInfoMessages(list, parsed.SkillInfos, contentSet, subInfoBackgroundColor, subInfoAlpha);
  AddCardPreviewMessages(list, parsed.Cards);
  AddItemReferenceMessages(list, parsed.Items, contentSet, subInfoBackgroundColor, subInfoAlpha);
}

void DescriberMessageUtils::AddSkillInfoMessages(MessageList& list, const std::vector<InfoPtr>& infos,
                                                 ContentSet* contentSet,
                                                 const std::optional<std::string>& backgroundColor, float textAlpha) {
  for (const auto& info : infos) AddSkillInfoMessageRecursive(list, info, contentSet, backgroundColor, textAlpha);
}

// Parent first: a skill's line, then previews of the cards it references, then each nested skill
// in the same way.
void DescriberMessageUtils::AddSkillInfoMessageRecursive(MessageList& list, const InfoPtr& info,
                                                         ContentSet* contentSet,
                                                         const std::optional<std::string>& backgroundColor,
                                                         float textAlpha) {
  if (!info) return;
  AddWithoutRepeat(list, DescriberMessage(info->ToString(), backgroundColor, textAlpha), contentSet);
  AddCardPreviewMessages(list, info->ReferencedCards);
  // Descends even when the line itself was a repeat.
  for (const auto& sub : info->subInfos) AddSkillInfoMessageRecursive(list, sub, contentSet, backgroundColor, textAlpha);
}

void DescriberMessageUtils::AddCardPreviewMessages(MessageList& list, const std::vector<CardPtr>& cards) {
  std::set<CardType> shown;
  // Starts from the previews already in the list, so types stay unique across separate calls. If
  // the list previews type A and cards holds A, B, B, one preview of B is added.
  for (const auto& message : list)
    if (message.IsCardMessage()) shown.insert(message.CardData->cardData->CardType);
  for (const auto& card : cards) {
    if (!card || !shown.insert(card->cardData->CardType).second) continue;
    list.emplace_back(card);
  }
}

void DescriberMessageUtils::AddItemReferenceMessages(MessageList& list, const std::vector<ItemPtr>& items,
                                                     ContentSet* contentSet,
                                                     const std::optional<std::string>& subInfoBackgroundColor,
                                                     float subInfoAlpha) {
  if (items.empty()) return;
  const Game::ITEM::IItemQuery* query = Quillmoor::Service<Game::ITEM::IItemQuery>::Get();
  if (!query) return;
  // Limits each item type to one line within this call; repeats across calls are caught by
  // contentSet.
  std::set<int> handled;
  for (const auto& item : items) {
    if (!item) continue;
    if (!handled.insert(static_cast<int>(query->GetType(*item))).second) continue;
    // Items named inside this description are highlighted in its text but get no line of their
    // own, so items that mention each other cannot recurse.
    auto parsed = ParseDescriptionReference(query->GetDescription(*item));
    std::string text = query->GetRichTextName(*item);
    // Name and description form one line, and the combined text is what contentSet compares. An
    // empty description leaves the name alone.
    if (!parsed.Description.empty()) text += "\n" + parsed.Description;
    AddWithoutRepeat(list, DescriberMessage(text), contentSet);
    AddSkillInfoMessages(list, parsed.SkillInfos, contentSet, subInfoBackgroundColor, subInfoAlpha);
    AddCardPreviewMessages(list, parsed.Cards);
  }
}

std::optional<DescriberMessageUtils::MessageList> DescriberMessageUtils::BuildMessagesFromDescription(
    const std::string& description, const std::optional<std::string>& subInfoBackgroundColor, float subInfoAlpha) {
  if (description.empty()) return std::nullopt;
  MessageList list;
  // One set spans the whole build, so a skill reached both directly and through an item is listed
  // once; the next build starts afresh.
  ContentSet contentSet;
  AddDescriptionWithSkillReference(list, description, &contentSet, subInfoBackgroundColor, subInfoAlpha);
  return list;
}

}  // namespace Game::UI
