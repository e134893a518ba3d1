// One more card drawn each turn, for a hand that holds two fewer.
#pragma once
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Sunglasses : public ItemLogic {
 public:
  static constexpr int ExtraDraw = 1;
  static constexpr int HandSizeLoss = 2;

  void OnAdd() override;
  void OnRemove() override;
};

}  // namespace Game::ITEM::Logic
