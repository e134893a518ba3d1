// Illusion: aimed at one friendly creature, it gives every living friendly
// creature, that one included, 1 layer of "BufferTemp"; friendly cards of other
// classes get none.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_HuanWu : public UBase_HandleOneCard {
 public:
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
