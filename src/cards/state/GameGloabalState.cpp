/*
 * Gives the item-driven flags and counters their storage and registers ClearState to run at the
 * scene-scope reset; the start values repeat the ones ClearState sets and have to stay equal to
 * them.
 */
#include "cards/state/GameGloabalState.h"

#include "engine/ResetList.h"
#include "framework/SceneResetOrder.h"

namespace Game::ITEM {

bool GameGloabalState::IgnoreFriendlyHealthUpperLimit = false;
bool GameGloabalState::FriendlyCardFirstTurnExtraActionEnabled = false;
bool GameGloabalState::FriendlyPlantFragilePactActive = false;
int GameGloabalState::FriendlyPlantMaxHealthBonus = 0;
bool GameGloabalState::FriendlyVenomLayerPersist = false;
int GameGloabalState::GlobalExtraVenomLayerOnGain = 0;
int GameGloabalState::FriendlyElectricitySpreadBonus = 0;
int GameGloabalState::FriendlySunPerTurnBonus = 0;
int GameGloabalState::FriendlyExtraDrawPerTurn = 0;
int GameGloabalState::FriendlyMaxHandSizeBonus = 0;
int GameGloabalState::CardRewardOptionBonus = 0;
int GameGloabalState::PlayerSingleHitDamageCap = 0;
// One is the neutral value of a factor, where the bonuses above rest at 0.
int GameGloabalState::PlayerMaxHealthMultiplier = 1;
// ClearState skips this flag, so whoever sets it must also lower it.
bool GameGloabalState::IsRestoringItemState = false;

namespace {

// The item flags go with the scene; the restore flag stays.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Scene, Quillmoor::SceneResetOrder::ItemFlags,
                                      [] { GameGloabalState::ClearState(); });

}  // namespace

}  // namespace Game::ITEM
