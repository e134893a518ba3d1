#include "events/dialogue/DialogDataBase.h"

#include "engine/ResetList.h"
#include "framework/SceneResetOrder.h"

namespace Game::Dialog {

std::unique_ptr<DialogDataBase::DialogMap> DialogDataBase::dialogMap_;

namespace {

// The next scene parses the dialogue scripts afresh.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Scene, Quillmoor::SceneResetOrder::DialogueMap,
                                      [] { DialogDataBase::Clear(); });

}  // namespace

}  // namespace Game::Dialog
