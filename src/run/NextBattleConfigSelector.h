// Picks the next battle from the map's pools: bosses, elites, and for normal
// fights the weak pool for the first three battles of a map, the strong one after.
// The same configuration never comes twice in a row while the pool has another.
// The pick is a copy of the shared asset carrying the type it was drawn as, so
// the registry's assets are never written to.
#pragma once
#include <memory>
#include <string>

#include "battle/BattleConfig.h"
#include "battle/BattleType.h"

namespace Game::Rogue {

class MapConfigSO;

class NextBattleConfigSelector {
 public:
  using BattlePtr = std::shared_ptr<const Game::Scene::Battle::BattleConfig>;

  // None after an error ("Map config not set", "No battle config in pool"); the
  // last configuration is then unchanged.
  BattlePtr GetNext(const MapConfigSO* mapConfig, Game::Scene::Battle::BattleType type, int fightCount);

  // The configuration picked last, or none.
  const BattlePtr& LastBattleConfig() const { return last_; }
  void SetLastBattleConfig(BattlePtr config) { last_ = std::move(config); }

  // The asset as a fight of the given type.
  static BattlePtr AsType(const Game::Scene::Battle::BattleConfig& asset, Game::Scene::Battle::BattleType type);

 private:
  BattlePtr last_;
};

}  // namespace Game::Rogue
