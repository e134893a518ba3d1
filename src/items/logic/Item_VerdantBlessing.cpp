/*
 * Adds a health bonus to a shared total and brings existing plants in line with it, while applied_
 * records whether this item's share is in the total.
 */
#include "items/logic/Item_VerdantBlessing.h"

#include "cards/state/GameGloabalState.h"
#include "cards/state/FriendlyPlantStatModifier.h"
#include "engine/Log.h"
#include "items/ItemManager.h"
#include <string>

namespace Game::ITEM::Logic {

void Item_VerdantBlessing::OnAdd() {
  applied_ = false;
  if (GameGloabalState::FriendlyPlantFragilePactActive) {
    engine::Log::Info("[遗物] 苍翠祝福：脆身契约生效中，生命加成不叠加。");
    return;
  }
  applied_ = true;
  GameGloabalState::FriendlyPlantMaxHealthBonus += MaxHealthBonus;
  // The total is raised in either case; only the change to existing plants is skipped on a
  // restore, where it would add the 5 a second time.
  if (!GameGloabalState::IsRestoringItemState)
    FriendlyPlantStatModifier::RetrofitAllFriendlyPlantsForMaxHpBonusAdded(MaxHealthBonus);
  engine::Log::Info("[遗物] 苍翠祝福：友方植物最大生命 +" + std::to_string(MaxHealthBonus) + "。");
}

void Item_VerdantBlessing::OnRemove() {
  if (!applied_) return;
  applied_ = false;
  GameGloabalState::FriendlyPlantMaxHealthBonus -= MaxHealthBonus;
  // While the manager is releasing, the total is still lowered but the plants are left as they
  // are.
  if (!ItemManager::IsReleasing()) FriendlyPlantStatModifier::RetrofitAllFriendlyPlantsForMaxHpBonusAdded(-MaxHealthBonus);
}

}  // namespace Game::ITEM::Logic
