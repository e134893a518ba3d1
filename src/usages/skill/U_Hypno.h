// An enemy that is neither the boss nor Epic leaves the board and joins the
// hand as a friendly card, reset as a card returning to the piles.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_Hypno : public UBase_HandleOneCard {
 public:
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
