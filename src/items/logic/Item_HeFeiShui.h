// Poison stops wearing off: a poison tick costs no layer, on either side.
#pragma once
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_HeFeiShui : public ItemLogic {
 public:
  void OnAdd() override;
  void OnRemove() override;
};

}  // namespace Game::ITEM::Logic
