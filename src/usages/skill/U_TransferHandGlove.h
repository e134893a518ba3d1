// A friendly card moves to another cell it may stand on, or swaps with a
// friendly card there when each may stand on the other's cell.
#pragma once
#include "usages/bases/UBase_HandleOneCardAndOneGrid.h"

namespace Game::Cards::Usage {

class U_TransferHandGlove : public UBase_HandleOneCardAndOneGrid {
 public:
  bool IsTargetCard(Card* target) override;
  bool IsTargetGrid(CardGrid* grid) override;
  void OnSelectUpdate() override;
  engine::Routine HandleExecute() override;

  // In the cell step: the chosen card as chosen, every friendly card it may
  // swap with as a valid target.
  void RefreshSwapCandidateOutlines();
};

}  // namespace Game::Cards::Usage
