// The win of a battle: the reward groups, the money and the way on.
#include <algorithm>
#include <string>

#include "battle/BattleConfig.h"
#include "battle/BattleManager.h"
#include "cards/CardConfig.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/config/CardPoolSO.h"
#include "cards/state/GameGloabalState.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/Service.h"
#include "framework/config/EnumNames.h"

namespace Game::Scene::Battle {

using Game::Cards::CardAccess;

// With no run registered the group comes back empty instead of missing, so OnGameWin still builds
// its two groups.
CardConfigList BattleManager::RandomCards(CardAccess access, int count) {
  IBattleRun* run = Quillmoor::Service<IBattleRun>::Get();
  if (!run) return {};
  // A picker without a pool for the access gives no group at all: an empty one.
  return run->GetRandomCardDatas(access, count).value_or(CardConfigList{});
}

engine::Routine BattleManager::OnGameWin(EventDefine_Game::OnGameWinCoroutine*) {
  RewardGroups rewards;
  const int bonus = Game::ITEM::GameGloabalState::CardRewardOptionBonus;
  // Options per group: a bonus of 0 gives 2, a bonus of 1 gives 3, and a bonus of -2 or lower is
  // held at 1.
  const int n = std::max(1, bonus + 2);
  // Without a configuration the battle counts as an ordinary one.
  const BattleType type = battleConfig ? battleConfig->battleType : BattleType::Normal;
  if (type == BattleType::Boss) {
    rewards.push_back(GetBossLegendaryRewards(CardAccess::Creature, n));
    rewards.push_back(GetBossLegendaryRewards(CardAccess::Skill, n));
  } else {
    rewards.push_back(RandomCards(CardAccess::Creature, n));
    rewards.push_back(RandomCards(CardAccess::Skill, n));
  }
  co_await RewardMoney(type);
  IBattleRun* run = Quillmoor::Service<IBattleRun>::Get();
  if (!run) co_return;
  // The save is deleted before LeadOn, so this call cannot wipe anything LeadOn stores.
  if (type == BattleType::Boss) run->DeleteSave();
  run->LeadOn(type, rewards);
}

// A boss win leaves the amount at 0, so AddMoney is not called for it; the other two types draw
// theirs from separate ranges.
engine::Routine BattleManager::RewardMoney(BattleType type) {
  int amount = 0;
  if (type == BattleType::Normal) amount = engine::Random::Range(15, 25);
  else if (type == BattleType::Elite) amount = engine::Random::Range(30, 40);
  if (amount > 0)
    if (IBattleRun* run = Quillmoor::Service<IBattleRun>::Get()) run->AddMoney(amount);
  co_return;
}

// Draws up to count different cards of Epic rarity from the pool. A missing pool and a pool
// without epics both end in the RandomCards fallback, which does not filter by rarity here.
CardConfigList BattleManager::GetBossLegendaryRewards(CardAccess access, int count) {
  count = std::max(1, count);
  CardConfigList epic;
  if (auto pool = Game::Cards::CardPoolMgr::GetConfig(access))
    for (const auto& card : pool->cards)
      if (card && card->CardRarity == Game::Cards::CardRarity::Epic) epic.push_back(card);
  if (epic.empty()) {
    engine::Log::Warning("[BattleManager] No legendary cards found in pool for " +
                         std::string(Quillmoor::EnumToString(access)) + ", falling back to normal rewards.");
    return RandomCards(access, count);
  }
  // Taken before the loop, which shrinks epic with each draw; the shortage check below needs the
  // starting size.
  const int available = static_cast<int>(epic.size());
  CardConfigList result;
  while (static_cast<int>(result.size()) < count && !epic.empty()) {
    // The upper bound follows the shrinking list: with 5 epics and a count of 3, the draws use
    // sizes 5, 4 and 3. With 2 epics the loop stops after both, and the warning reports 2 of 3.
    const int index = engine::Random::Range(0, static_cast<int>(epic.size()));
    result.push_back(epic[index]);
    epic.erase(epic.begin() + index);
  }
  if (available < count)
    engine::Log::Warning("[BattleManager] Requested " + std::to_string(count) + " epic cards but only " +
                         std::to_string(available) + " available. Returning " + std::to_string(result.size()) +
                         " unique cards.");
  return result;
}

}  // namespace Game::Scene::Battle
