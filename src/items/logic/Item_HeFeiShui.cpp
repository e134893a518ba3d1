/*
 * Turns one shared flag on and off; it is a plain switch and not a count.
 */
#include "items/logic/Item_HeFeiShui.h"

#include "cards/state/GameGloabalState.h"

namespace Game::ITEM::Logic {

void Item_HeFeiShui::OnAdd() { GameGloabalState::FriendlyVenomLayerPersist = true; }

void Item_HeFeiShui::OnRemove() { GameGloabalState::FriendlyVenomLayerPersist = false; }

}  // namespace Game::ITEM::Logic
