// A water cell becomes lawn under a lotus cover.
#pragma once
#include "usages/bases/UBase_HandleOneGrid.h"

namespace Game::Cards::Usage {

class U_Lotus : public UBase_HandleOneGrid {
 public:
  bool IsTargetGrid(CardGrid* grid) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
