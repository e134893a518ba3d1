// Asked for by the merges: a merged card keeps the armour of both sources.
// It sets nothing; owning it is what counts.
#pragma once
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_QuanJiaFu : public ItemLogic {
 public:
  void OnAdd() override {}
  void OnRemove() override {}
};

}  // namespace Game::ITEM::Logic
