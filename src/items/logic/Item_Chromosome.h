// Asked for by the merges: a merged card keeps the good buffs of both sources.
// It sets nothing; owning it is what counts.
#pragma once
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Chromosome : public ItemLogic {
 public:
  void OnAdd() override {}
  void OnRemove() override {}
};

}  // namespace Game::ITEM::Logic
