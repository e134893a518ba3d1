// Huddle: a friendly creature with more than 1 armour gives every other living
// friendly creature half of it (rounded down); it keeps its own.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_BaoTuan : public UBase_HandleOneCard {
 public:
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
