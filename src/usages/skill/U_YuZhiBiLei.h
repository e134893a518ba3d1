// A friendly creature gains armour, then the player picks a card of the draw pile to remove.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_YuZhiBiLei : public UBase_HandleOneCard {
 public:
  static constexpr const char* PickHint = "请选择一张牌消耗";
  int Defence() const { return GetVal<int>("Defence"); }
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
