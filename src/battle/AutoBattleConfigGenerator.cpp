/*
 * Plans waves of enemies that answer the strength of the board. Setting the pool turns card
 * configs into templates with a power and a cost. For each wave a budget is read from a curve by
 * turn, varied at random and scaled by the balance of power between the sides; columns are then
 * ranked, weakly held ones first, and the budget is spent down that ranking. The pool and the
 * template cache are rebuilt together and must hold the same types. The waves draw on the engine's
 * random generator, so the same turn can give different waves.
 */
#include "battle/AutoBattleConfigGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <utility>

#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "cards/config/ConfigLoader.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Game::Scene::Battle {

using Game::Cards::CardClass;
using Game::Cards::CardDriver;

namespace {

// Used where no pool is given: creature types with a value from here up then make the pool.
constexpr int FirstEnemyTypeValue = 1000;
constexpr int NoGridWidth = 3;
// The skip message in GetNext spells this number out as text, so the two have to be changed
// together.
constexpr float SkipColumnScore = 0.35f;

// Two decimals, a tie rounded away from zero. A float widened to double times
// 100 is exact, so a tie is seen only where there really is one.
std::string Fixed2(float value) {
  double scaled = static_cast<double>(value) * 100.0;
  double rounded = std::round(scaled);  // halves away from zero
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", rounded / 100.0);
  std::string text = buffer;
  // A small negative such as -0.001 rounds to minus zero and would print with a sign.
  return text == "-0.00" ? "0.00" : text;
}

std::string TypeName(Game::Cards::CardType type) { return Quillmoor::EnumToString(type); }

// Cards that count towards the board's strength: live, with a card, and not a boss.
const Game::Cards::Card* CountedCard(const CardDriver* driver) {
  if (!driver || driver->IsDead()) return nullptr;
  const Game::Cards::Card* card = driver->GetCard();
  if (!card || !card->cardData || card->IsBoss()) return nullptr;
  return card;
}

}  // namespace

engine::anim::Curve AutoBattleConfigGenerator::DefaultWeightCurve() {
  // Each pair is a turn and its budget: 4 on turn 0, 7 on turn 5, 10 on turn 10 and 14 on turn 20.
  return engine::anim::Curve{{0.0f, 4.0f}, {5.0f, 7.0f}, {10.0f, 10.0f}, {20.0f, 14.0f}};
}

// Out-of-range settings are pulled into range, not refused. The random shares stay within 0 and 1,
// so a factor of 1 + r cannot turn negative. The pool is set in the body, once the members that
// building and logging it rely on are ready.
AutoBattleConfigGenerator::AutoBattleConfigGenerator(std::vector<CardType> enemyTypes,
                                                     std::optional<engine::anim::Curve> weightCurve,
                                                     int maxSpawnPerWave, float columnAdvantageFactor,
                                                     float budgetRandomness, float columnNoiseStrength,
                                                     float enemyPickRandomness, bool enableDebugLog)
    : _weightCurve(weightCurve ? std::move(*weightCurve) : DefaultWeightCurve()),
      _columnAdvantageFactor(std::max(0.01f, columnAdvantageFactor)),
      _maxSpawnPerWave(std::max(1, maxSpawnPerWave)),
      _budgetRandomness(std::clamp(budgetRandomness, 0.0f, 1.0f)),
      _columnNoiseStrength(std::clamp(columnNoiseStrength, 0.0f, 1.0f)),
      _enemyPickRandomness(std::clamp(enemyPickRandomness, 0.0f, 1.0f)),
      _enableDebugLog(enableDebugLog) {
  SetEnemyPool(enemyTypes);
}

// Replaces the pool but leaves the turn counter, so a change in mid-battle does not restart the
// budget curve. With an empty list and no configs loaded the pool stays empty, and GetNext then
// gives empty waves.
void AutoBattleConfigGenerator::SetEnemyPool(const std::vector<CardType>& enemyTypes) {
  _enemyTypePool.clear();
  _templateCache.clear();

  std::vector<CardType> source = enemyTypes;
  if (source.empty() && Game::Cards::ConfigLoader::CardConfigsDic) {
    for (const auto& [type, config] : *Game::Cards::ConfigLoader::CardConfigsDic) {
      // Bosses too: the one summoner names its own pool, so this fallback serves other callers.
      if (static_cast<int>(type) >= FirstEnemyTypeValue && config && config->CardClass == CardClass::Creature)
        source.push_back(type);
    }
  }

  for (CardType type : source) {
    // A type listed twice enters once. A type without a creature config gets no template and is
    // left out.
    if (_templateCache.ContainsKey(type)) continue;
    if (auto enemyTemplate = BuildTemplate(type)) {
      _enemyTypePool.push_back(type);
      _templateCache.TryAdd(type, *enemyTemplate);
    }
  }

  std::string names;
  for (CardType type : _enemyTypePool) names += (names.empty() ? "" : ", ") + TypeName(type);
  Log("EnemyPoolCount=" + std::to_string(_enemyTypePool.size()) + ", Types=[" + names + "]");
}

void AutoBattleConfigGenerator::SetDebugLog(bool enable) {
  // The flag is set before the message, so turning the log on is reported and turning it off is
  // silent.
  _enableDebugLog = enable;
  Log(std::string("DebugLog=") + (enable ? "True" : "False"));
}

// Moves the turn on even when the wave is empty. The overload with an index leaves the counter
// alone.
std::vector<BattleConfig::CardSet> AutoBattleConfigGenerator::GetNext() {
  auto wave = GetNext(_turnIndex);
  ++_turnIndex;
  return wave;
}

std::vector<BattleConfig::CardSet> AutoBattleConfigGenerator::GetNext(int turnIndex) {
  std::vector<BattleConfig::CardSet> result;
  // Past this point the template cache has an entry, which the search for the lowest cost below
  // relies on.
  if (_enemyTypePool.empty()) {
    Log("Turn=" + std::to_string(turnIndex) + ", EnemyPool empty");
    return result;
  }

  const GridManager* grid = GridManager::Instance();
  const int width = grid ? grid->Width() : NoGridWidth;
  // Each column is tried once and takes at most one enemy, so a wave cannot be larger than the
  // width.
  const int spawnLimit = std::min(_maxSpawnPerWave, width);

  const float baseBudget = EvaluateTurnBudget(turnIndex);
  // Random numbers are drawn in a fixed order: the budget, then one for each column, then the
  // picks. Moving a draw changes the waves a given seed produces.
  const float budgetNoise = engine::Random::Range(-_budgetRandomness, _budgetRandomness);
  const float pressure = EvaluateGlobalPressureFactor(width);
  const std::vector<float> scores = EvaluateColumnScores(width);

  // The noise goes into separate keys, drawn once before sorting so that the comparison stays
  // consistent. The scores themselves stay unchanged for the skip test. With a strength of 0.2,
  // columns scored 1.0 and 1.1 can change places.
  std::vector<float> orderKeys(scores.size());
  for (std::size_t c = 0; c < scores.size(); ++c)
    orderKeys[c] = scores[c] + engine::Random::Range(-_columnNoiseStrength, _columnNoiseStrength);
  std::vector<int> order(scores.size());
  std::iota(order.begin(), order.end(), 0);
  // Columns with equal keys keep their order from left to right.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return orderKeys[a] > orderKeys[b]; });

  // A base of 7 with noise 0.1 gives 7.7, and a pressure of 0.8 makes that 6.16. Each step has a
  // floor of 1.
  const float turnBudget = std::max(1.0f, baseBudget * (1.0f + budgetNoise));
  const float totalBudget = std::max(1.0f, pressure * turnBudget);

  Log("Turn=" + std::to_string(turnIndex) + ", Width=" + std::to_string(width) +
      ", SpawnLimit=" + std::to_string(spawnLimit) + ", TurnBudget=" + Fixed2(turnBudget) +
      ", PressureFactor=" + Fixed2(pressure) + ", TotalBudget=" + Fixed2(totalBudget));
  // Checked here as well as in Log, so the texts are not put together when nobody reads them.
  if (_enableDebugLog) {
    std::string scoreText, orderText;
    for (std::size_t c = 0; c < scores.size(); ++c)
      scoreText += (c ? ", C" : "C") + std::to_string(c) + ":" + Fixed2(scores[c]);
    for (std::size_t i = 0; i < order.size(); ++i) orderText += (i ? " > C" : "C") + std::to_string(order[i]);
    Log("ColumnScores=[" + scoreText + "]");
    Log("ColumnPriority=[" + orderText + "]");
  }

  // Once the rest of the budget is below the cheapest template, no further column can be filled
  // and the loop may stop.
  int minCost = _templateCache.begin()->second.WeightCost;
  for (const auto& entry : _templateCache) minCost = std::min(minCost, entry.second.WeightCost);
  float remaining = totalBudget;

  for (int column : order) {
    const int count = static_cast<int>(result.size());
    if (count >= spawnLimit || remaining < static_cast<float>(minCost)) {
      Log("Break loop: ResultCount=" + std::to_string(count) + ", RemainingBudget=" + Fixed2(remaining) +
          ", MinCost=" + std::to_string(minCost));
      break;
    }
    // The order follows the noisy keys, so a column with a better score may still come after this
    // one; hence continue and not break. The first enemy is placed even in a poor column.
    if (scores[column] < SkipColumnScore && count > 0) {
      Log("Skip Col=" + std::to_string(column) + ", Score=" + Fixed2(scores[column]) + " < 0.35");
      continue;
    }
    // An even share for each open slot: 9 left for 3 slots aims at 3, and after a pick costing 4,
    // 5 for 2 slots aims at 2.5. This is an aim, not a cap; a pick may cost up to all that
    // remains.
    const float targetCost = std::max(1.0f, remaining / static_cast<float>(std::max(1, spawnLimit - count)));
    CardType type = CardType::NULL_;
    int cost = 0;
    if (TryPickEnemyType(targetCost, remaining, type, cost)) {
      result.push_back({column, type});
      remaining -= static_cast<float>(cost);
      Log("Pick: Col=" + std::to_string(column) + ", Type=" + TypeName(type) + ", Cost=" + std::to_string(cost) +
          ", RemainingBudget=" + Fixed2(remaining));
    } else {
      Log("No affordable enemy: Col=" + std::to_string(column) + ", TargetCost=" + Fixed2(targetCost) +
          ", RemainingBudget=" + Fixed2(remaining));
    }
  }

  // With a budget below the cheapest cost this pick finds nothing either and the wave stays empty.
  // With no columns the enemy goes to column 0.
  if (result.empty()) {
    CardType type = CardType::NULL_;
    int cost = 0;
    if (TryPickEnemyType(totalBudget, totalBudget, type, cost)) {
      const int column = order.empty() ? 0 : order.front();
      result.push_back({column, type});
      Log("FallbackPick: Col=" + std::to_string(column) + ", Type=" + TypeName(type));
    }
  }

  if (_enableDebugLog) {
    std::string entries;
    for (const auto& set : result)
      entries += (entries.empty() ? "" : ", ") + std::string("(Col:") + std::to_string(set.col) +
                 ", Type:" + TypeName(set.type) + ")";
    Log("Turn=" + std::to_string(turnIndex) + " Result=[" + entries + "]");
  }
  return result;
}

// Negative turns count as turn 0, and the budget is at least 1 whatever the curve says.
float AutoBattleConfigGenerator::EvaluateTurnBudget(int turnIndex) const {
  return std::max(1.0f, _weightCurve.Evaluate(static_cast<float>(std::max(turnIndex, 0))));
}

float AutoBattleConfigGenerator::ApplyBudgetRandomness(float baseBudget) const {
  const float r = engine::Random::Range(-_budgetRandomness, _budgetRandomness);
  return std::max(1.0f, baseBudget * (1.0f + r));
}

float AutoBattleConfigGenerator::GetColumnRandomNoise() const {
  return engine::Random::Range(-_columnNoiseStrength, _columnNoiseStrength);
}

float AutoBattleConfigGenerator::EvaluateGlobalPressureFactor(int /*width*/) const {
  const GridManager* grid = GridManager::Instance();
  if (!grid) return 1.0f;
  float friendly = 0.0f, enemy = 0.0f;
  for (const CardDriver* driver : grid->GetAllCardDrivers()) {
    const Game::Cards::Card* card = CountedCard(driver);
    if (!card) continue;
    (card->cardData->IsEnemy ? enemy : friendly) += EvaluateDriverPower(driver);
  }
  // A board without counted strength on either side leaves the budget unchanged.
  if (friendly <= 0.0f && enemy <= 0.0f) return 1.0f;

  // Friendly 20 against enemy 30 gives 0.5 and a factor of 0.7; 20 against 10 gives -0.5 and
  // 1.125. The divisor of at least 1 covers a board with enemies alone: 0 against 12 gives 12, and
  // the factor stops at 0.35.
  const float dominance = (enemy - friendly) / std::max(friendly, 1.0f);
  const float factor =
      std::clamp(1.0f - 0.6f * std::max(dominance, 0.0f) + 0.25f * std::max(-dominance, 0.0f), 0.35f, 1.35f);
  Log("Pressure: FriendlyTotal=" + Fixed2(friendly) + ", EnemyTotal=" + Fixed2(enemy) +
      ", Dominance=" + Fixed2(dominance) + ", Factor=" + Fixed2(factor));
  return factor;
}

// A column scores higher the further it lies below the strongest friendly column, and lower for
// enemies already in it. With friendly sums 10, 4 and 0, enemy sums 0, 0 and 6 and a factor of
// 0.1, the scores are 1.0, 1.6 and 1.4.
std::vector<float> AutoBattleConfigGenerator::EvaluateColumnScores(int width) const {
  std::vector<float> scores(static_cast<std::size_t>(std::max(width, 0)), 1.0f);
  const GridManager* grid = GridManager::Instance();
  if (!grid || scores.empty()) return scores;

  std::vector<float> friendly(scores.size(), 0.0f), enemy(scores.size(), 0.0f);
  for (const CardDriver* driver : grid->GetAllCardDrivers()) {
    const Game::Cards::Card* card = CountedCard(driver);
    // A card without a cell has no column and is left out here, though it still counts in the
    // pressure.
    if (!card || !driver->TargetGrid()) continue;
    const int column = driver->TargetGrid()->Col;
    // Keeps the index inside the two sums, which have one entry for each column.
    if (column < 0 || column >= width) continue;
    (card->cardData->IsEnemy ? enemy : friendly)[column] += EvaluateDriverPower(driver);
  }
  const float strongest = *std::max_element(friendly.begin(), friendly.end());
  for (std::size_t c = 0; c < scores.size(); ++c)
    scores[c] = std::clamp(1.0f + (strongest - friendly[c] - enemy[c]) * _columnAdvantageFactor, 0.1f, 3.0f);
  return scores;
}

// Health 10, damage 3 struck twice, defence 5 and cost 4 give 10 + 9.6 + 3.5 + 3.2 = 26.3.
// Negative values count as 0 and the multiplier as at least 1, so the result is not negative.
float AutoBattleConfigGenerator::EvaluateDriverPower(const CardDriver* driver) {
  if (!driver) return 0.0f;
  const Game::Cards::Card* card = driver->GetCard();
  if (!card || !card->cardData) return 0.0f;
  const Game::Cards::CardData& data = *card->cardData;
  const int damage = data.AttackDamage();
  const float attack = damage < 0 ? 0.0f : static_cast<float>(damage) * std::max(data.AttackMultiplier(), 1);
  return static_cast<float>(std::max(data.Health(), 0)) + attack * 1.6f +
         static_cast<float>(std::max(data.Defence(), 0)) * 0.7f + static_cast<float>(std::max(data.SunCost, 0)) * 0.8f;
}

// Health 10, damage 3 struck once and sun cost 2 give a power of 10 + 4.8 + 1.6 = 16.4; 1.6 times
// its root is about 6.48, so the cost is 6. Through the root, four times the power costs about
// twice as much. Defence is not counted, unlike in EvaluateDriverPower.
std::optional<AutoBattleConfigGenerator::EnemyTemplate> AutoBattleConfigGenerator::BuildTemplate(CardType type) {
  auto config = Game::Cards::CardFactory::GetCardConfig(type);
  if (!config || config->CardClass != CardClass::Creature) return std::nullopt;
  const float attack = config->StartAttackDamage < 0
                           ? 0.0f
                           : static_cast<float>(config->StartAttackDamage) * std::max(config->StartAttackMultiplier, 1);
  EnemyTemplate result;
  result.Type = type;
  result.Power = std::max(1.0f, static_cast<float>(std::max(config->StartHealth, 1)) + attack * 1.6f +
                                    static_cast<float>(std::max(config->sunCost, 0)) * 0.8f);
  // std::nearbyint rounds halves to the even neighbour in the default rounding mode.
  result.WeightCost = std::max(1, static_cast<int>(std::nearbyint(1.6f * std::sqrt(result.Power))));
  return result;
}

// Fails only when no template fits the remaining budget; the outputs are then NULL_ and 0. The
// target cost merely steers the odds.
bool AutoBattleConfigGenerator::TryPickEnemyType(float targetCost, float remainingBudget, CardType& pickType,
                                                 int& pickCost) const {
  pickType = CardType::NULL_;
  pickCost = 0;
  std::vector<const EnemyTemplate*> candidates;
  for (const auto& entry : _templateCache)
    if (static_cast<float>(entry.second.WeightCost) <= remainingBudget) candidates.push_back(&entry.second);
  if (candidates.empty()) return false;

  std::vector<float> weights;
  weights.reserve(candidates.size());
  float total = 0.0f;
  for (const EnemyTemplate* candidate : candidates) {
    const float r = engine::Random::Range(-_enemyPickRandomness, _enemyPickRandomness);
    // An exact match with the target adds 0.75, and a cost one away adds 0.375. Power 16.4 at cost
    // 6 adds about 0.68 for value, so a perfect fit weighs about 1.43 before the random factor.
    // The floor of 0.001 leaves each candidate a small chance.
    const float costFit = 0.75f / (std::abs(static_cast<float>(candidate->WeightCost) - targetCost) + 1.0f);
    const float valueForCost = 0.25f * candidate->Power / static_cast<float>(std::max(candidate->WeightCost, 1));
    const float weight = std::max(0.001f, (1.0f + r) * (costFit + valueForCost));
    weights.push_back(weight);
    total += weight;
  }

  const EnemyTemplate* chosen = candidates.front();
  if (total > 0.0001f) {
    // Draws a point on the weights laid end to end: with weights 1 and 3, 0.5 falls to the first
    // candidate and 2 to the second, which is thus three times as likely.
    const float x = engine::Random::Range(0.0f, total);
    float running = 0.0f;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      running += weights[i];
      if (x <= running) {
        chosen = candidates[i];
        break;
      }
    }
  }
  pickType = chosen->Type;
  pickCost = chosen->WeightCost;
  return true;
}

void AutoBattleConfigGenerator::Log(const std::string& message) const {
  if (_enableDebugLog) engine::Log::Info("[AutoBattleConfigGenerator] " + message);
}

}  // namespace Game::Scene::Battle
