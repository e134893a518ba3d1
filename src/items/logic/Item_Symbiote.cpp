/*
 * Adds its share to a global layer bonus and takes the same share back on removal, leaving other
 * contributions alone.
 */
#include "items/logic/Item_Symbiote.h"

#include "cards/state/GameGloabalState.h"

namespace Game::ITEM::Logic {

void Item_Symbiote::OnAdd() { GameGloabalState::GlobalExtraVenomLayerOnGain += ExtraVenomLayer; }

void Item_Symbiote::OnRemove() { GameGloabalState::GlobalExtraVenomLayerOnGain -= ExtraVenomLayer; }

}  // namespace Game::ITEM::Logic
