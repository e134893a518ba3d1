// Biohazard: the poison of an enemy creature spreads to every other living
// enemy, each gaining as many layers as it holds; it keeps its own.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_Biohazard : public UBase_HandleOneCard {
 public:
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
