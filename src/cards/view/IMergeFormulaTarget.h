// Anything whose card may open the merge formula browser: board cards, canvas
// cards and store offers. The browser and its formula book belong to the
// interface subsystem above the cards, so whether a card type has formulas is
// asked through a hook it installs at start-up; without it nothing has formulas.
#pragma once
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "cards/CardType.h"

namespace Game::Cards {
class Card;
}

namespace Game::UI {

class IMergeFormulaTarget {
 public:
  virtual ~IMergeFormulaTarget() = default;
  virtual std::shared_ptr<Cards::Card> MergeFormulaCard() = 0;
  virtual bool CanOpenMergeFormula() = 0;
  virtual bool CanOpenFromDetect() = 0;
  virtual glm::vec3 MergeDetectWorldPosition() = 0;
};

struct MergeFormulaHooks {
  static inline std::function<bool(Cards::CardType)> HasFormula;
  static bool TypeHasFormula(Cards::CardType type) { return HasFormula && HasFormula(type); }
};

}  // namespace Game::UI
