// Doubles the player's maximum health; the health is clamped to the new
// maximum at once. Removing it restores the multiplier only when it is still its
// own.
#pragma once
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_PoopChocolate : public ItemLogic {
 public:
  static constexpr int Multiplier = 2;

  void OnAdd() override;
  void OnRemove() override;
};

}  // namespace Game::ITEM::Logic
