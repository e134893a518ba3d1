/*
 * Works through one global value instead of events: 0 lifts the cap, and a cap other than 10
 * survives removal.
 */
#include "items/logic/Item_CoralRemains.h"

#include "cards/state/GameGloabalState.h"

namespace Game::ITEM::Logic {

void Item_CoralRemains::OnAdd() { GameGloabalState::PlayerSingleHitDamageCap = DamageCap; }

void Item_CoralRemains::OnRemove() {
  if (GameGloabalState::PlayerSingleHitDamageCap == DamageCap) GameGloabalState::PlayerSingleHitDamageCap = 0;
}

}  // namespace Game::ITEM::Logic
