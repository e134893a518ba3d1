// The answers the cards and the battle ask of items: whether the run's player
// owns one, and the records, names and texts that descriptions quote. Kept for
// the whole program; registered by the items subsystem at start-up.
#pragma once
#include "cards/IItemQuery.h"
#include "run/IPlayerItems.h"

namespace Game::ITEM {

class ItemQuery : public IItemQuery {
 public:
  bool PlayerHasItem(ItemType item) const override;
  std::optional<ItemType> ParseItemType(const std::string& text) const override;
  ItemPtr GetItemData(ItemType item) const override;
  ItemType GetType(const PassiveItem& item) const override;
  std::string GetName(const PassiveItem& item) const override;
  std::string GetRichTextName(const PassiveItem& item) const override;
  std::string GetDescription(const PassiveItem& item) const override;
};

// Makes each new player's item list.
class ItemManagerMaker : public Game::Rogue::IPlayerItemsMaker {
 public:
  std::unique_ptr<Game::Rogue::IPlayerItems> MakeItemManager() override;
};

}  // namespace Game::ITEM
