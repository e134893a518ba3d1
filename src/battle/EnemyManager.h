// The battle configuration's enemies as the turn keeper hands them to the enemy
// generator: the initial ones at their cells, then every wave in turn order. A
// missing configuration reads as a battle with no enemies and no waves.
#pragma once
#include <memory>

#include "battle/BattleConfig.h"

namespace Game::Scene::Battle {

class EnemyManager {
 public:
  explicit EnemyManager(std::shared_ptr<const BattleConfig> config) : battleConfig(std::move(config)) {}

  std::shared_ptr<const BattleConfig> battleConfig;

  int MaxTurnCount() const { return battleConfig ? static_cast<int>(battleConfig->turnList.size()) : 0; }
  void GenerateInitialCard();
  // Every wave, then one empty wave, then the first wave becomes the preview.
  void EnqueueTurnCard();
};

}  // namespace Game::Scene::Battle
