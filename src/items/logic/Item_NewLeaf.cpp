/*
 * Holds a shared flag on while the item is owned; no event is listened to here.
 */
#include "items/logic/Item_NewLeaf.h"

#include "cards/state/GameGloabalState.h"

namespace Game::ITEM::Logic {

void Item_NewLeaf::OnAdd() { GameGloabalState::FriendlyCardFirstTurnExtraActionEnabled = true; }

void Item_NewLeaf::OnRemove() { GameGloabalState::FriendlyCardFirstTurnExtraActionEnabled = false; }

}  // namespace Game::ITEM::Logic
