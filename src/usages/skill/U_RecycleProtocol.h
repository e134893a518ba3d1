// Every card on the board at exactly 1 health, of either side, dies; each gives 1 sun and a card.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_RecycleProtocol : public UBase_HandleOneCard {
 public:
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
