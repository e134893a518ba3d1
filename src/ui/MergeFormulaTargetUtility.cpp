#include "ui/MergeFormulaTargetUtility.h"

#include "cards/IMergeFormulaBook.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "framework/Service.h"

namespace Game::UI {

bool MergeFormulaTargetUtility::HasFormula(Game::Cards::CardType type) {
  const Game::Cards::IMergeFormulaBook* book = Quillmoor::Service<Game::Cards::IMergeFormulaBook>::Get();
  return book && book->HasFormula(type);
}

bool MergeFormulaTargetUtility::TryOpen(IMergeFormulaTarget* target) {
  if (!target || !target->MergeFormulaCard() || !target->CanOpenMergeFormula()) return false;
  IMergeFormulaBrowser* browser = Quillmoor::Service<IMergeFormulaBrowser>::Get();
  return browser && browser->Open(target);
}

std::vector<IMergeFormulaTarget*> MergeFormulaTargetUtility::FindAllTargetsInScene() {
  std::vector<IMergeFormulaTarget*> found;
  engine::World::ForEachObject([&](engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (IMergeFormulaTarget* target : object.GetComponents<IMergeFormulaTarget>())
      if (target->CanOpenFromDetect() && target->MergeFormulaCard()) found.push_back(target);
  });
  return found;
}

}  // namespace Game::UI
