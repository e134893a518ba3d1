// Power split: a friendly creature's attack is halved (by negative "Power"
// layers of half its attack, rounded down) and it strikes one more time.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_WeiLiChaiFen : public UBase_HandleOneCard {
 public:
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
