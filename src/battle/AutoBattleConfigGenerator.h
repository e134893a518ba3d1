// Makes enemy waves during a battle instead of reading them from a battle asset,
// in the same form as an authored wave (column, enemy type) for the enemy
// generator's queue. A budget taken from a curve over the generator's own turn
// counter is spread at random, scaled down when the enemies already hold the
// board and up when the player does, and spent column by column, weakest lanes
// first, one enemy per column at most. It reads the board through the grid
// manager and enemy stats through the card registry; every random draw comes
// from the shared generator, so a saved run replays the same waves.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleConfig.h"
#include "cards/CardType.h"
#include "engine/anim/Curve.h"
#include "framework/config/OrderedDictionary.h"

namespace Game::Cards {
class CardDriver;
}

namespace Game::Scene::Battle {

class AutoBattleConfigGenerator {
 public:
  using CardType = Game::Cards::CardType;

  struct EnemyTemplate {
    Game::Cards::CardType Type = Game::Cards::CardType::NULL_;
    float Power = 1.0f;  // strength estimate, at least 1
    int WeightCost = 1;  // budget price of one, at least 1
  };

  // No types: every enemy creature of the registry. No curve: the default curve
  // (0, 4), (5, 7), (10, 10), (20, 14). The parameters are kept within their
  // limits (see the accessors).
  AutoBattleConfigGenerator(std::vector<CardType> enemyTypes = {},
                            std::optional<engine::anim::Curve> weightCurve = {}, int maxSpawnPerWave = 3,
                            float columnAdvantageFactor = 0.05f, float budgetRandomness = 0.15f,
                            float columnNoiseStrength = 0.25f, float enemyPickRandomness = 0.35f,
                            bool enableDebugLog = false);

  static engine::anim::Curve DefaultWeightCurve();

  // Rebuilds the pool and its templates; later configuration changes are not seen.
  void SetEnemyPool(const std::vector<CardType>& enemyTypes);
  void SetDebugLog(bool enable);

  // The wave of the generator's own turn counter, which then advances.
  std::vector<BattleConfig::CardSet> GetNext();
  // One wave for that turn; possibly empty.
  std::vector<BattleConfig::CardSet> GetNext(int turnIndex);

  float EvaluateTurnBudget(int turnIndex) const;
  float ApplyBudgetRandomness(float baseBudget) const;
  float GetColumnRandomNoise() const;
  // Below 1 when the enemies dominate the board, above 1 when the player does.
  float EvaluateGlobalPressureFactor(int width) const;
  // One score per column; high where the player is weak and few enemies stand.
  std::vector<float> EvaluateColumnScores(int width) const;
  static float EvaluateDriverPower(const Game::Cards::CardDriver* driver);
  // None unless the type has a creature configuration.
  static std::optional<EnemyTemplate> BuildTemplate(CardType type);
  // A weighted random pick among the templates costing at most remainingBudget,
  // favouring costs near targetCost; false when none is affordable.
  bool TryPickEnemyType(float targetCost, float remainingBudget, CardType& pickType, int& pickCost) const;

  // An information line prefixed with the class name, only while debugging.
  void Log(const std::string& message) const;

  const std::vector<CardType>& EnemyTypePool() const { return _enemyTypePool; }
  const Quillmoor::OrderedDictionary<CardType, EnemyTemplate>& TemplateCache() const { return _templateCache; }
  const engine::anim::Curve& WeightCurve() const { return _weightCurve; }
  int MaxSpawnPerWave() const { return _maxSpawnPerWave; }                // at least 1
  float ColumnAdvantageFactor() const { return _columnAdvantageFactor; }  // at least 0.01
  float BudgetRandomness() const { return _budgetRandomness; }            // 0 to 1
  float ColumnNoiseStrength() const { return _columnNoiseStrength; }      // 0 to 1
  float EnemyPickRandomness() const { return _enemyPickRandomness; }      // 0 to 1
  int TurnIndex() const { return _turnIndex; }
  bool DebugLogEnabled() const { return _enableDebugLog; }

 private:
  engine::anim::Curve _weightCurve;
  std::vector<CardType> _enemyTypePool;
  Quillmoor::OrderedDictionary<CardType, EnemyTemplate> _templateCache;
  float _columnAdvantageFactor = 0.05f;
  int _maxSpawnPerWave = 3;
  float _budgetRandomness = 0.15f;
  float _columnNoiseStrength = 0.25f;
  float _enemyPickRandomness = 0.35f;
  int _turnIndex = 0;
  bool _enableDebugLog = false;
};

}  // namespace Game::Scene::Battle
