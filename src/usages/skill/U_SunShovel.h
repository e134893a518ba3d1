// A friendly card dies and gives 3 sun.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_SunShovel : public UBase_HandleOneCard {
 public:
  static constexpr int SunGain = 3;
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
