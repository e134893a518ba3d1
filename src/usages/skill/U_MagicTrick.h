// Two enemy creatures swap cells.
#pragma once
#include "usages/bases/UBase_HandleTwoCards.h"

namespace Game::Cards::Usage {

class U_MagicTrick : public UBase_HandleTwoCards {
 public:
  // Present, an enemy and a creature.
  static bool IsSelectableEnemyUnit(Card* card);
  // The board's driver of the card, or none.
  static CardDriver* FindDriver(Card* card);

  bool IsTargetTypeFirst(Card* target) override { return IsSelectableEnemyUnit(target); }
  bool IsTargetTypeSecond(Card* target) override { return IsSelectableEnemyUnit(target); }
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
