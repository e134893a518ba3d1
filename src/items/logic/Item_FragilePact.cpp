/*
 * Switches the pact through two shared values in GameGloabalState and lets
 * FriendlyPlantStatModifier bring the plants in line. Both values are written before that call, so
 * it runs with the new state in place.
 */
#include "items/logic/Item_FragilePact.h"

#include "cards/state/GameGloabalState.h"
#include "cards/state/FriendlyPlantStatModifier.h"
#include "engine/Log.h"

namespace Game::ITEM::Logic {

void Item_FragilePact::OnAdd() {
  GameGloabalState::FriendlyPlantMaxHealthBonus = 0;
  GameGloabalState::FriendlyPlantFragilePactActive = true;
  // Skipped while item state is being restored; the flag itself is still set.
  if (!GameGloabalState::IsRestoringItemState) FriendlyPlantStatModifier::RetrofitAllFriendlyPlantsForFragilePactAdded();
  engine::Log::Info("[遗物] 脆身契约：友方植物变为 1 血，攻击力翻倍。");
}

void Item_FragilePact::OnRemove() {
  GameGloabalState::FriendlyPlantMaxHealthBonus = 0;
  GameGloabalState::FriendlyPlantFragilePactActive = false;
  FriendlyPlantStatModifier::RetrofitAllFriendlyPlantsForFragilePactAdded();
}

}  // namespace Game::ITEM::Logic
