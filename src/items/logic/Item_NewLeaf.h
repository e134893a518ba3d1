// Every friendly creature on the lawn acts a second time in the first action
// phase of each battle.
#pragma once
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_NewLeaf : public ItemLogic {
 public:
  void OnAdd() override;
  void OnRemove() override;
};

}  // namespace Game::ITEM::Logic
