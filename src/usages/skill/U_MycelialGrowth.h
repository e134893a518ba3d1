// Two new small shrooms join the hand.
#pragma once
#include "usages/bases/UBase_HandleOneGrid.h"

namespace Game::Cards::Usage {

class U_MycelialGrowth : public UBase_HandleOneGrid {
 public:
  static constexpr int ShroomCount = 2;
  bool IsTargetGrid(CardGrid* grid) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
