// The player's owned items as the run handles them. The item list, its records
// and their logic belong to the items subsystem, above the run, so the player
// holds its list through this interface and has it made by the maker that the
// items subsystem registers at start-up. Without a maker the player owns no
// items (a run without items).
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/ItemType.h"

namespace Game::Rogue {

// What the store shows of an item: its rarity (0 Normal, 1 Rare, 2 Epic), its
// name and the resource path of its picture.
struct ItemShowcase {
  int rarity = 0;
  std::string name;
  std::string icon;
};

class IPlayerItems {
 public:
  virtual ~IPlayerItems() = default;
  // Builds and keeps an owned item of the type (its add hook runs); false when
  // none could be made, and then nothing is kept.
  virtual bool TryAddItem(Game::ITEM::ItemType type) = 0;
  // The one-time effect of a new gain of an owned item of the type.
  virtual void OnAcquire(Game::ITEM::ItemType type) = 0;
  // Runs the remove hook; false when no item of the type is owned.
  virtual bool RemoveItem(Game::ITEM::ItemType type) = 0;
  virtual bool IsContainsItem(Game::ITEM::ItemType type) const = 0;
  // Every owned item's remove hook, then the list is empty.
  virtual void Release() = 0;
  // The item types the store may still offer.
  virtual std::vector<Game::ITEM::ItemType> GetTheRestItem() const = 0;
  // The record of an item type as the store shows it; none for a type without one.
  virtual std::optional<ItemShowcase> GetShowcase(Game::ITEM::ItemType) const { return std::nullopt; }
  // The count an owned item keeps from battle to battle; none for a type not owned.
  virtual std::optional<int> GetCounter(Game::ITEM::ItemType) const { return std::nullopt; }
  // Sets an owned item's count; nothing for a type not owned.
  virtual void SetCounter(Game::ITEM::ItemType, int) {}
};

class IPlayerItemsMaker {
 public:
  virtual ~IPlayerItemsMaker() = default;
  virtual std::unique_ptr<IPlayerItems> MakeItemManager() = 0;
};

}  // namespace Game::Rogue
