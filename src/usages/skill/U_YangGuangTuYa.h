// Every hand card costs less sun (never below 0), and the player's turn ends at once.
#pragma once
#include "usages/bases/UBase_HandleOneGrid.h"

namespace Game::Cards::Usage {

class U_YangGuangTuYa : public UBase_HandleOneGrid {
 public:
  int CostReduce() const { return GetVal<int>("CostReduce"); }
  bool IsTargetGrid(CardGrid* grid) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
