// Electricity from a friendly card jumps to one more card.
#pragma once
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Wire : public ItemLogic {
 public:
  static constexpr int SpreadBonus = 1;

  void OnAdd() override;
  void OnRemove() override;
};

}  // namespace Game::ITEM::Logic
