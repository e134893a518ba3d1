// Gaining it pays 300 money once; a restored run pays nothing.
#pragma once
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_MemoryStick : public ItemLogic {
 public:
  static constexpr int Money = 300;

  void OnAcquire() override;
  void OnAdd() override {}
  void OnRemove() override {}
};

}  // namespace Game::ITEM::Logic
