/*
 * Finds what the merge formula browser needs: the formula book and deck in use, and the objects
 * whose card can open it. With a run the book and deck come from its player; without one they fall
 * back to the global book and an empty deck kept here. Opening goes through the registered browser
 * service, so this code needs no panel of its own.
 */
#include "ui/MergeFormulaTargetUtility.h"

#include "battle/CardInventory.h"
#include "cards/IMergeFormulaBook.h"
#include "engine/ResetList.h"
#include "run/RogueManager.h"
#include "usages/merge/FormulaManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "framework/Service.h"

namespace Game::UI {
namespace {

// The deck of the screens without a run: empty, made on first need.
std::unique_ptr<Game::Scene::Battle::CardInventory> previewInventory;
// Drops the fallback deck on a program-wide reset; the next GetCardInventory without a run makes a
// new one.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { previewInventory.reset(); });

}  // namespace

Game::Cards::Usage::FormulaManager& MergeFormulaTargetUtility::GetFormulaManager() {
  auto* run = Game::Rogue::RogueManager::Instance();
  if (run && run->GetPlayer() && run->GetPlayer()->FormulaManager()) return *run->GetPlayer()->FormulaManager();
  return Game::Cards::Usage::FormulaManager::GloabalFormulaManager();
}

// The caller does not own the result; the fallback deck stays valid until the reset above.
Game::Scene::Battle::CardInventory* MergeFormulaTargetUtility::GetCardInventory() {
  auto* run = Game::Rogue::RogueManager::Instance();
  if (auto* deck = run ? run->GetPlayerCardInventory() : nullptr) return deck;
  if (!previewInventory) {
    previewInventory = std::make_unique<Game::Scene::Battle::CardInventory>();
    previewInventory->Init({});
  }
  return previewInventory.get();
}

IMergeFormulaTarget* MergeFormulaTargetUtility::FindTarget(engine::GameObject* object) {
  return object ? object->GetComponent<IMergeFormulaTarget>() : nullptr;
}

bool MergeFormulaTargetUtility::HasFormula(Game::Cards::CardType type) { return GetFormulaManager().HasFormula(type); }

bool MergeFormulaTargetUtility::TryOpen(IMergeFormulaTarget* target) {
  // The cheap refusals come first, so the browser service is looked up only for a target that can
  // open.
  if (!target || !target->MergeFormulaCard() || !target->CanOpenMergeFormula()) return false;
  IMergeFormulaBrowser* browser = Quillmoor::Service<IMergeFormulaBrowser>::Get();
  return browser && browser->Open(target);
}

std::vector<IMergeFormulaTarget*> MergeFormulaTargetUtility::FindAllTargetsInScene() {
  std::vector<IMergeFormulaTarget*> found;
  engine::World::ForEachObject([&](engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    // One object may hold several targets and each is tested on its own. CanOpenFromDetect is
    // asked here only; TryOpen does not need it.
    for (IMergeFormulaTarget* target : object.GetComponents<IMergeFormulaTarget>())
      if (target->CanOpenFromDetect() && target->CanOpenMergeFormula() && target->MergeFormulaCard())
        found.push_back(target);
  });
  return found;
}

}  // namespace Game::UI
