/*
 * Passes the battle configuration on to EnemyGenerator; without a generator instance nothing is
 * placed or queued.
 */
#include "battle/EnemyManager.h"

#include "battle/EnemyGenerator.h"
#include "engine/Log.h"

namespace Game::Scene::Battle {

void EnemyManager::GenerateInitialCard() {
  engine::Log::Info("Generating initial cards on battlefield...");
  EnemyGenerator* generator = EnemyGenerator::Instance();
  if (generator && battleConfig) generator->GenerateEnemyByAccurateCardSet(battleConfig->initialCardConfig);
}

void EnemyManager::EnqueueTurnCard() {
  EnemyGenerator* generator = EnemyGenerator::Instance();
  if (!generator) return;
  // With 2 configured waves each column gets 3 slots, and the refresh takes the first at once,
  // leaving 2 queued.
  if (battleConfig)
    for (const auto& turn : battleConfig->turnList) generator->EnqueueData(turn.CardSetList);
  // The wave previewed after the last configured one is empty.
  generator->EnqueueData(std::vector<BattleConfig::CardSet>{});
  generator->RefreshNextList();
}

}  // namespace Game::Scene::Battle
