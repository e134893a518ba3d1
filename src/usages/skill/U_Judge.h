// Judgement: an enemy takes "Damage"; when the hit kills it, 3 sun fly from
// where it stood.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_Judge : public UBase_HandleOneCard {
 public:
  static constexpr int KillSun = 3;
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
