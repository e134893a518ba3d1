// Friendly creatures may be healed beyond their maximum while it is owned; when
// it goes, every friendly creature record is brought back to its maximum.
#pragma once
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_LeafGreenHeart : public ItemLogic {
 public:
  void OnAdd() override;
  void OnRemove() override;
};

}  // namespace Game::ITEM::Logic
