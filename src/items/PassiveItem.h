// One item: the template record an item asset carries, and each owned copy of
// it. A copy takes the template's values and shares its two events, so the item
// bar that listens to a template's events hears every copy; the copy alone owns
// the logic object that makes it act.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/ItemType.h"
#include "framework/Multicast.h"
#include "items/ItemRarity.h"

namespace Game::ITEM {

class ItemLogic;

// Callbacks that take the new counter value, in the order added.
class CounterEvent {
 public:
  using Id = unsigned long long;
  Id Add(std::function<void(int)> callback) {
    entries_.emplace_back(++nextId_, std::move(callback));
    return nextId_;
  }
  void Remove(Id id) { std::erase_if(entries_, [id](const auto& entry) { return entry.first == id; }); }
  void Invoke(int value) const {
    auto snapshot = entries_;
    for (auto& [id, callback] : snapshot)
      if (callback) callback(value);
  }

 private:
  std::vector<std::pair<Id, std::function<void(int)>>> entries_;
  Id nextId_ = 0;
};

class PassiveItem {
 public:
  ItemType type = ItemType::Scallion;
  ItemRarity rarity = ItemRarity::Normal;
  std::string Name;
  std::string Description;
  std::string Icon;  // resource path of the item's picture
  std::shared_ptr<ItemLogic> logic;
  bool IsShowCounter = false;
  std::shared_ptr<CounterEvent> UpdateCounterEvent = std::make_shared<CounterEvent>();
  std::shared_ptr<Quillmoor::Multicast> TriggerEffectEvent = std::make_shared<Quillmoor::Multicast>();

  virtual ~PassiveItem() = default;

  int Counter() const { return counter; }
  // The event hears the new value before it is stored.
  void SetCounter(int value);

  // The values and the shared events; never the logic. Defined here, so that
  // code below the items may hold a record without linking the items.
  virtual std::shared_ptr<PassiveItem> Clone() const {
    auto copy = std::make_shared<PassiveItem>(*this);
    copy->logic.reset();
    return copy;
  }

  // Builds the logic of the class the script names ("Game.ITEM.Logic." + script)
  // and runs its add hook. False, with an error naming the item and the class,
  // when the class is unknown; a missing script is reported and leaves the item
  // without effect.
  bool InitLogic(const std::string& script);
  void OnAcquire();
  void OnRemove();
  void TriggerEffectFeedback();
  std::string GetRichTextName() const;

 private:
  int counter = 0;
};

}  // namespace Game::ITEM
