/*
 * Chooses a pool by battle type and fight count, draws one entry at random and remembers a typed
 * copy of it. The next draw is checked against that copy, so the selector has to live on between
 * fights for the no-repeat rule to hold.
 */
#include "run/NextBattleConfigSelector.h"

#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "run/MapConfigSO.h"

namespace Game::Rogue {

using Game::Scene::Battle::BattleType;

NextBattleConfigSelector::BattlePtr NextBattleConfigSelector::AsType(const Game::Scene::Battle::BattleConfig& asset,
                                                                     BattleType type) {
  auto copy = asset.Copy();
  copy->battleType = type;
  return copy;
}

NextBattleConfigSelector::BattlePtr NextBattleConfigSelector::GetNext(const MapConfigSO* mapConfig, BattleType type,
                                                                      int fightCount) {
  if (!mapConfig) {
    engine::Log::Error("Map config not set");
    return nullptr;
  }
  const MapConfigSO::BattlePool* pool = &mapConfig->WeakEnemyPool;
  // The fight count matters only for normal fights: 0, 1 and 2 draw from the weak pool, 3 and up
  // from the strong one. An empty pool is an error, with no fallback to another pool.
  if (type == BattleType::Boss) pool = &mapConfig->BossEnemyPool;
  else if (type == BattleType::Elite) pool = &mapConfig->EliteEnemyPool;
  else if (fightCount > 2) pool = &mapConfig->StrongEnemyPool;
  if (pool->empty()) {
    engine::Log::Error("No battle config in pool");
    return nullptr;
  }
  // Picks are copies, so the last one is known by its asset name.
  std::vector<BattlePtr> choices = *pool;
  if (last_ && choices.size() > 1) {
    std::erase_if(choices, [&](const BattlePtr& config) { return config && config->name == last_->name; });
    // When every entry carries the last name, the filter empties the list, and the repeat is
    // allowed.
    if (choices.empty()) choices = *pool;
  }
  const BattlePtr& picked = choices[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(choices.size())))];
  if (!picked) {
    engine::Log::Error("No battle config in pool");
    return nullptr;
  }
  last_ = AsType(*picked, type);
  return last_;
}

}  // namespace Game::Rogue
