// Sniper rifle: a friendly card's base range grows by 4.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_SniperRifle : public UBase_HandleOneCard {
 public:
  static constexpr int RangeBonus = 4;
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
