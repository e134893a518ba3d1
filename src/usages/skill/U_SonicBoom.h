// Sonic boom: every living enemy, in cell order, takes 4, one every 0.1 s. The
// card aimed at is not highlighted on hover; it is hit like the others.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_SonicBoom : public UBase_HandleOneCard {
 public:
  int Damage = 4;
  void OnGridEnter(engine::GameObject*) override {}
  void OnGridExit(engine::GameObject*) override {}
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
