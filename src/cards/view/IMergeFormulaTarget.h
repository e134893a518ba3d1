// Anything whose card may open the merge formula browser: board cards, canvas
// cards and store offers. Whether a card type has formulas is asked of the
// formula book in use (IMergeFormulaBook); without one nothing has formulas.
#pragma once
#include <memory>

#include <glm/glm.hpp>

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

}  // namespace Game::UI
