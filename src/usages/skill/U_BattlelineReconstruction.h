// The target's row advances: in the target's column first, then in every
// other column from left to right, the friendly card of that row steps
// forward, pushing back the chain of enemies ahead of it when the cell behind
// the farthest one is free.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Scene::Battle {
class GridManager;
}

namespace Game::Cards::Usage {

class U_BattlelineReconstruction : public UBase_HandleOneCard {
 public:
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
  engine::Routine ProcessColumn(Game::Scene::Battle::GridManager* gridMgr, int baseRow, int col);
};

}  // namespace Game::Cards::Usage
