// The item bar as the item list tells it of gains and losses. The bar is a
// scene object of the game screen; it registers itself as this service while it
// is enabled, and the list asks for it at each change.
#pragma once

namespace Game::ITEM {

class PassiveItem;

class IItemBar {
 public:
  virtual ~IItemBar() = default;
  // A button for the owned item, flying in.
  virtual void AddItem(PassiveItem& item) = 0;
  virtual void RemoveItem(PassiveItem& item) = 0;
};

}  // namespace Game::ITEM
