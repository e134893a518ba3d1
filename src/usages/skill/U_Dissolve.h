// A frozen card loses one layer of its freeze and gives 2 sun.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_Dissolve : public UBase_HandleOneCard {
 public:
  static constexpr int SunGain = 2;
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
