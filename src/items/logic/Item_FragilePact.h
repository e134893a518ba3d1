// The pact: while it is owned the maximum-health blessing adds nothing. It
// announces what it does to friendly plants; no record is changed by it.
#pragma once
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_FragilePact : public ItemLogic {
 public:
  void OnAdd() override;
  void OnRemove() override;
};

}  // namespace Game::ITEM::Logic
