// Every gain of poison brings one layer more.
#pragma once
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Symbiote : public ItemLogic {
 public:
  static constexpr int ExtraVenomLayer = 1;

  void OnAdd() override;
  void OnRemove() override;
};

}  // namespace Game::ITEM::Logic
