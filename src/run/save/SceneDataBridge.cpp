#include "run/save/SceneDataBridge.h"

#include "engine/ResetList.h"

namespace Game::Rogue {

bool SceneDataBridge::FirstPlayThisGame = false;
std::shared_ptr<SaveData> SceneDataBridge::saveData;

void SceneDataBridge::Reset() {
  FirstPlayThisGame = false;
  saveData.reset();
}

namespace {
// It must survive the load of "Main", so only a fresh start clears it.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { SceneDataBridge::Reset(); });
}  // namespace

}  // namespace Game::Rogue
