// The run's items as the lower layers ask about them: whether the player holds
// one (the battle and the merges read a few), and the records, names and texts
// the descriptions quote. Items are kept by the items subsystem and the run,
// above the cards, which register this as a service.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "cards/ItemType.h"
#include "framework/Service.h"

namespace Game::ITEM {

class PassiveItem;

class IItemQuery {
 public:
  using ItemPtr = std::shared_ptr<const PassiveItem>;

  virtual ~IItemQuery() = default;
  virtual bool PlayerHasItem(ItemType item) const = 0;
  // The value of an ItemType name (case ignored) or number; none when it does not parse.
  virtual std::optional<ItemType> ParseItemType(const std::string& text) const = 0;
  // The item record of a type, or none when no item asset has it.
  virtual ItemPtr GetItemData(ItemType item) const = 0;
  virtual ItemType GetType(const PassiveItem& item) const = 0;
  virtual std::string GetName(const PassiveItem& item) const = 0;
  virtual std::string GetRichTextName(const PassiveItem& item) const = 0;
  virtual std::string GetDescription(const PassiveItem& item) const = 0;
};

// Whether the player holds the item; false without an item query.
inline bool PlayerHasItem(ItemType item) {
  const IItemQuery* items = Quillmoor::Service<IItemQuery>::Get();
  return items && items->PlayerHasItem(item);
}

}  // namespace Game::ITEM
