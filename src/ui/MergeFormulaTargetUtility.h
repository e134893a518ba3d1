// Opening the merge formula browser for something whose card may have formulas
// (IMergeFormulaTarget: board cards, canvas cards, store offers). The browser is
// a panel of its own that registers IMergeFormulaBrowser while it can open;
// without one nothing opens.
#pragma once
#include <vector>

#include "cards/CardType.h"
#include "cards/view/IMergeFormulaTarget.h"

namespace engine {
class GameObject;
}

namespace Game::Cards::Usage {
class FormulaManager;
}
namespace Game::Scene::Battle {
class CardInventory;
}

namespace Game::UI {

class IMergeFormulaBrowser {
 public:
  virtual ~IMergeFormulaBrowser() = default;
  // Opens the formulas of the target's card; false when it has none.
  virtual bool Open(IMergeFormulaTarget* target) = 0;
};

class MergeFormulaTargetUtility {
 public:
  // The run player's formulas, else the global registry of the screens without a run.
  static Game::Cards::Usage::FormulaManager& GetFormulaManager();
  // The run player's deck, else an empty one made on first need.
  static Game::Scene::Battle::CardInventory* GetCardInventory();
  // The first component of the object that is a target; none for no object.
  static IMergeFormulaTarget* FindTarget(engine::GameObject* object);
  // Whether the formula book in use lists a formula with the type.
  static bool HasFormula(Game::Cards::CardType type);
  // Nothing for no target or one that cannot open (no card, no formulas).
  static bool TryOpen(IMergeFormulaTarget* target);
  // Every target in the scene that the detection overlay may cover.
  static std::vector<IMergeFormulaTarget*> FindAllTargetsInScene();
};

}  // namespace Game::UI
