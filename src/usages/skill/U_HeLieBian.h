// Doubles the sun left after paying for it.
#pragma once
#include "usages/bases/UBase_HandleOneGrid.h"

namespace Game::Cards::Usage {

class U_HeLieBian : public UBase_HandleOneGrid {
 public:
  bool IsTargetGrid(CardGrid* grid) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
