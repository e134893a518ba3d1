// Flesh impact: a friendly card with armour strikes the first enemy up to 5
// cells ahead of it (its own side's cards passed over) for its armour, which it
// keeps.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_FleshImpact : public UBase_HandleOneCard {
 public:
  static constexpr int Reach = 5;
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
