// The player's owned items, in the order gained: each a copy of its asset's
// template with its own logic. Adding builds the logic (its add hook runs) and
// shows the item on the item bar; removing runs the remove hook and takes the
// button away; releasing undoes every item's hooks and leaves the bar and the
// player's record alone. One exists per player, made through the run's item
// list maker.
#pragma once
#include <memory>
#include <vector>

#include "cards/ItemType.h"
#include "run/IPlayerItems.h"

namespace Game::Rogue {
class Player;
}

namespace Game::ITEM {

class PassiveItem;
class IItemBar;

class ItemManager : public Game::Rogue::IPlayerItems {
 public:
  using ItemPtr = std::shared_ptr<PassiveItem>;

  std::vector<ItemPtr> items;

  // The bar is asked for at each change when none is given.
  explicit ItemManager(IItemBar* renderer = nullptr);
  ~ItemManager() override;
  ItemManager(const ItemManager&) = delete;
  ItemManager& operator=(const ItemManager&) = delete;

  // The player's list, or none.
  static ItemManager* Of(const Game::Rogue::Player* player);
  // The run's player's list, or none outside a run.
  static ItemManager* OfRun();

  // None when the type has no configuration or its logic class is unknown.
  ItemPtr AddItem(ItemType type);
  bool TryAddItem(ItemType type) override { return AddItem(type) != nullptr; }
  void OnAcquire(ItemType type) override;
  bool RemoveItem(ItemType type) override;
  bool IsContainsItem(ItemType targetType) const override;
  void Release() override;
  std::vector<ItemType> GetTheRestItem() const override;
  std::optional<Game::Rogue::ItemShowcase> GetShowcase(ItemType type) const override;
  std::optional<int> GetCounter(ItemType type) const override;
  void SetCounter(ItemType type, int value) override;
  // The owned item of the type, or none.
  ItemPtr Find(ItemType type) const;

  // The template record of a type, or none.
  static std::shared_ptr<const PassiveItem> GetItemData(ItemType type);
  // True while Release runs the remove hooks: they undo flags and listeners but
  // leave card records as they are, since the records outlive the list.
  static bool IsReleasing() { return releasing_; }

 private:
  IItemBar* Bar() const;

  IItemBar* renderer_ = nullptr;
  // Removed items live on with the list, so a logic that removes itself from
  // inside its own listener does not run on after its object is gone.
  std::vector<ItemPtr> retired_;
  static inline bool releasing_ = false;
};

}  // namespace Game::ITEM
