/*
 * Raises the shared count of extra reward options by 1, then takes it back with a floor of zero.
 */
#include "items/logic/Item_Doll.h"

#include "cards/state/GameGloabalState.h"
#include <algorithm>

namespace Game::ITEM::Logic {

void Item_Doll::OnAdd() { GameGloabalState::CardRewardOptionBonus += ExtraOption; }

void Item_Doll::OnRemove() { GameGloabalState::CardRewardOptionBonus = std::max(0, GameGloabalState::CardRewardOptionBonus - ExtraOption); }

}  // namespace Game::ITEM::Logic
