/*
 * Shifts two shared totals while the item is held and undoes the same amounts on removal.
 */
#include "items/logic/Item_Sunglasses.h"

#include "cards/state/GameGloabalState.h"

namespace Game::ITEM::Logic {

void Item_Sunglasses::OnAdd() {
  GameGloabalState::FriendlyExtraDrawPerTurn += ExtraDraw;
  // The loss is a positive number that is subtracted: a bonus of 0 becomes -2.
  GameGloabalState::FriendlyMaxHandSizeBonus -= HandSizeLoss;
}

void Item_Sunglasses::OnRemove() {
  GameGloabalState::FriendlyExtraDrawPerTurn -= ExtraDraw;
  GameGloabalState::FriendlyMaxHandSizeBonus += HandSizeLoss;
}

}  // namespace Game::ITEM::Logic
