// No single hit takes more than a fixed amount of the player's health. Removing
// it lifts the cap only when the cap is still its own.
#pragma once
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_CoralRemains : public ItemLogic {
 public:
  static constexpr int DamageCap = 10;

  void OnAdd() override;
  void OnRemove() override;
};

}  // namespace Game::ITEM::Logic
