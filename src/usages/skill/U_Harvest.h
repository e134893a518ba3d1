// Draws one card for each live friendly creature on the board.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_Harvest : public UBase_HandleOneCard {
 public:
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
