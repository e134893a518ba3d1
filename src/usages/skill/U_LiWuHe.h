// A friendly creature that is an ingredient of an unlocked formula merges with
// a new card of that formula's other ingredient, the formula picked at random
// among the creature's own; the merged card takes its cell.
#pragma once
#include <vector>

#include "usages/bases/UBase_HandleOneCard.h"
#include "usages/merge/FormulaManager.h"

namespace Game::Cards::Usage {

class U_LiWuHe : public UBase_HandleOneCard {
 public:
  // The unlocked formulas of the registry that name the type as one of their
  // two ingredients (not only as the output).
  static std::vector<FormulaManager::FormulaPtr> GetAvailableIngredientFormulas(const FormulaManager* formulaManager,
                                                                                CardType sourceType);
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
