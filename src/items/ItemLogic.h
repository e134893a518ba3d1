// What an owned item does. Each item's logic is a class Item_ plus its type's
// name, created by name from the item asset's script; it subscribes its
// listeners or sets its run-wide flags when built (a new gain and a restored
// save alike) and undoes them when removed. Only a new gain runs OnAcquire.
#pragma once

namespace Game::ITEM {

class PassiveItem;

class ItemLogic {
 public:
  static constexpr const char* ClassPrefix = "Game.ITEM.Logic.";

  PassiveItem* item = nullptr;

  virtual ~ItemLogic() = default;
  virtual void OnAcquire() {}
  virtual void OnAdd() = 0;
  virtual void OnRemove() = 0;

  void SetItem(PassiveItem* owner) { item = owner; }
  // Tells the item bar that the effect fired.
  void TriggerEffectFeedback();
  // The run's player gives the item up; nothing without a run or player.
  void RemoveSelf();
};

}  // namespace Game::ITEM
