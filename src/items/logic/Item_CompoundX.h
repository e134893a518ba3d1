// Asked for by the draw pile's view: the pile is listed in draw order.
// It sets nothing; owning it is what counts.
#pragma once
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_CompoundX : public ItemLogic {
 public:
  void OnAdd() override {}
  void OnRemove() override {}
};

}  // namespace Game::ITEM::Logic
