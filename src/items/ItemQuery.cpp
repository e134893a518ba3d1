/*
 * Answers item questions for code that holds only the query interface, and makes item lists.
 * Ownership is looked up live through the current run's player, records come from ItemManager, and
 * the text getters read straight from the item passed in. Nothing is cached here, so the answers
 * follow the current run.
 */
#include "items/ItemQuery.h"

#include <cctype>

#include "items/ItemManager.h"
#include "items/PassiveItem.h"
#include "run/Player.h"
#include "run/RogueManager.h"

namespace Game::ITEM {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // The size test must come first, because this form of std::equal reads as many characters from b
  // as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values, which a plain char can hold, hence the
           // casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

bool ItemQuery::PlayerHasItem(ItemType item) const {
  auto* rogue = Game::Rogue::RogueManager::Instance();
  // Without a run or a player the answer is false.
  return rogue && rogue->player && rogue->player->OwnsItem(item);
}

std::optional<ItemType> ItemQuery::ParseItemType(const std::string& text) const {
  for (const auto& [value, name] : Quillmoor::EnumNames<ItemType>::Table().Entries())
    if (EqualsIgnoreCase(text, name)) return value;
  auto parsed = Quillmoor::ParseEnum<ItemType>(text);
  // Whatever ParseEnum accepts beyond the names counts only if the table has a name for that
  // value.
  if (parsed && Quillmoor::EnumNames<ItemType>::Table().NameOf(*parsed)) return parsed;
  return std::nullopt;
}

IItemQuery::ItemPtr ItemQuery::GetItemData(ItemType item) const { return ItemManager::GetItemData(item); }
ItemType ItemQuery::GetType(const PassiveItem& item) const { return item.type; }
std::string ItemQuery::GetName(const PassiveItem& item) const { return item.Name; }
std::string ItemQuery::GetRichTextName(const PassiveItem& item) const { return item.GetRichTextName(); }
std::string ItemQuery::GetDescription(const PassiveItem& item) const { return item.Description; }

std::unique_ptr<Game::Rogue::IPlayerItems> ItemManagerMaker::MakeItemManager() {
  return std::make_unique<ItemManager>();
}

}  // namespace Game::ITEM
