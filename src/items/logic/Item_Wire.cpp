/*
 * Raises a shared spread bonus while the item is held and lowers it by the same amount on removal.
 */
#include "items/logic/Item_Wire.h"

#include "cards/state/GameGloabalState.h"

namespace Game::ITEM::Logic {

void Item_Wire::OnAdd() { GameGloabalState::FriendlyElectricitySpreadBonus += SpreadBonus; }

void Item_Wire::OnRemove() { GameGloabalState::FriendlyElectricitySpreadBonus -= SpreadBonus; }

}  // namespace Game::ITEM::Logic
