// Gaining it lets the player choose one friendly plant of the deck that has
// no dirty attack yet; that plant gains the dirty attack for good. A restored
// run asks nothing.
#pragma once
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Poop : public ItemLogic {
 public:
  static constexpr const char* Hint = "请选择一张植物牌获得肮脏攻击";
  static constexpr const char* SkillName = "DirtyAttack";

  void OnAcquire() override;
  void OnAdd() override {}
  void OnRemove() override {}
};

}  // namespace Game::ITEM::Logic
