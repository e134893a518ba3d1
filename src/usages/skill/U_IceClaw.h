// Ice claw: an enemy gains 1 layer of "Ice", then 2 cards are drawn.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_IceClaw : public UBase_HandleOneCard {
 public:
  static constexpr int DrawCount = 2;
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
