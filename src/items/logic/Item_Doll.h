// Each reward group after a won battle offers one card more.
#pragma once
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Doll : public ItemLogic {
 public:
  static constexpr int ExtraOption = 1;

  void OnAdd() override;
  void OnRemove() override;
};

}  // namespace Game::ITEM::Logic
