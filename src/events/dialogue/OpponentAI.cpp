#include "events/dialogue/OpponentAI.h"

#include "engine/ResetList.h"

namespace Game::Dialog {

std::map<std::string, int> OpponentAI::turnCountMap_;

namespace {

// The line counters, on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { OpponentAI::TurnCountMap().clear(); });

}  // namespace

}  // namespace Game::Dialog
