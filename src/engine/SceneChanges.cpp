#include "engine/SceneChanges.h"

#include "engine/ResetList.h"

namespace engine {

uint64_t SceneChanges::count = 0;
uint64_t SceneChanges::activations = 1;
uint64_t SceneChanges::reparents = 1;

// Whatever kept a count it had seen went with the world, which is cleared first.
const ResetList::Entry kReset(ResetList::Scope::Program, ResetList::kEngineOrder, [] {
  SceneChanges::count = 0;
  SceneChanges::activations = 1;
  SceneChanges::reparents = 1;
});

}  // namespace engine
