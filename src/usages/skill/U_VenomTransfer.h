// Venom transfer: all the poison of one card, friend or enemy, moves to another
// card of either side.
#pragma once
#include "usages/bases/UBase_HandleTwoCards.h"

namespace Game::Cards::Usage {

class U_VenomTransfer : public UBase_HandleTwoCards {
 public:
  bool IsTargetTypeFirst(Card* target) override;
  bool IsTargetTypeSecond(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
