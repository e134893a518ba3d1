/*
 * Lifts the health limit through a shared flag. On removal the flag drops before plants are
 * clamped, and clamping is skipped while ItemManager is releasing.
 */
#include "items/logic/Item_LeafGreenHeart.h"

#include "cards/state/GameGloabalState.h"
#include "cards/state/FriendlyPlantStatModifier.h"
#include "items/ItemManager.h"

namespace Game::ITEM::Logic {

void Item_LeafGreenHeart::OnAdd() { GameGloabalState::IgnoreFriendlyHealthUpperLimit = true; }

void Item_LeafGreenHeart::OnRemove() {
  GameGloabalState::IgnoreFriendlyHealthUpperLimit = false;
  if (!ItemManager::IsReleasing()) FriendlyPlantStatModifier::ClampAllFriendlyPlantsHealthToMax();
}

}  // namespace Game::ITEM::Logic
