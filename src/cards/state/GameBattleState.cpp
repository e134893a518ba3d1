/*
 * Gives the shared battle counters their storage and registers ClearState as their scene-scope
 * reset; the start values repeat the ones ClearState sets, so a change to either has to be made in
 * both.
 */
#include "cards/state/GameBattleState.h"

#include "engine/ResetList.h"
#include "framework/SceneResetOrder.h"

namespace Game::Scene::Battle {

bool GameBattleState::IsGameEnd = false;
int GameBattleState::CurrentBattleTurnCount = -1;
int GameBattleState::SmallShroomFieldCount = 0;
int GameBattleState::BankShroomFieldCount = 0;
int GameBattleState::ElectrostaticInductionCount = 0;

namespace {

// The battle counters go with the scene.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Scene,
                                      Quillmoor::SceneResetOrder::BattleCountersAndInputHandles,
                                      [] { GameBattleState::ClearState(); });

}  // namespace

}  // namespace Game::Scene::Battle
