// An unplantable cell becomes lawn under a lawn cover.
#pragma once
#include "usages/bases/UBase_HandleOneGrid.h"

namespace Game::Cards::Usage {

class U_Lawn : public UBase_HandleOneGrid {
 public:
  bool IsTargetGrid(CardGrid* grid) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
