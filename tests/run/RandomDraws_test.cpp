/*
 * Checks the random draws of a run: the rarity and cards picked by RandomCardGetter, and the
 * battles picked by NextBattleConfigSelector. A getter turns its pool's weights into adjusted
 * ones, picks rarities by them, fills a batch of cards and serves requests from a queue that keeps
 * the leftovers. The tests that depend on chance seed the engine's generator first, and mostly
 * assert rules that hold for each draw instead of exact sequences.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "battle/BattleConfig.h"
#include "cards/CardConfig.h"
#include "cards/config/CardPoolSO.h"
#include "engine/Random.h"
#include "run/MapConfigSO.h"
#include "run/NextBattleConfigSelector.h"
#include "run/RandomCardGetter.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using Game::Cards::CardRarity;
using Game::Cards::CardType;
using Game::Rogue::NextBattleConfigSelector;
using Game::Rogue::RandomCardGetter;
using Game::Scene::Battle::BattleType;
using Getter = RandomCardGetter::CardGetter;

// A pool of `normal`, `rare` and `epic` distinct cards with the weights given.
Game::Cards::CardPoolSO Pool(int normal, int rare, int epic, RandomCardGetter::Weights weights) {
  Game::Cards::CardPoolSO pool;
  // Runs on across the three rarities, so no two cards share a type: Pool(20, 10, 5) gives 0-19 to
  // Normal, 20-29 to Rare and 30-34 to Epic. The duplicate check on batches relies on this.
  int type = 0;
  const auto add = [&](int count, CardRarity rarity) {
    for (int i = 0; i < count; ++i) {
      auto card = std::make_shared<Game::Cards::CardConfig>();
      card->CardType = static_cast<CardType>(type++);
      card->CardRarity = rarity;
      pool.cards.push_back(card);
    }
  };
  add(normal, CardRarity::Normal);
  add(rare, CardRarity::Rare);
  add(epic, CardRarity::Epic);
  for (const auto& [rarity, weight] : weights) pool.RarityWeight.TryAdd(rarity, weight);
  return pool;
}

// The order matters: the pity test reads Normal at index 0 and Epic at index 2.
const RandomCardGetter::Weights kAuthored = {{CardRarity::Normal, 60}, {CardRarity::Rare, 30}, {CardRarity::Epic, 10}};

class RandomDraws : public testsupport::EngineTest {};

TEST_F(RandomDraws, ThePityCounterMovesWeightFromNormalToEpicUntilAnEpicComes) {
  Getter getter(Pool(20, 10, 5, kAuthored));
  // A new getter starts with a bonus of -5, so Normal gets 60 + 5 and Epic 10 - 5. Rare is never
  // touched and the total stays 100.
  EXPECT_EQ(getter.CurrentWeights(), (RandomCardGetter::Weights{{CardRarity::Normal, 65}, {CardRarity::Rare, 30},
                                                                {CardRarity::Epic, 5}}));
  // Over a fixed seed: a Normal pick moves one point, a Rare one none, an Epic one resets.
  engine::Random::InitState(2024);
  int epics = 0, streakWeightSeen = 0;
  for (int pick = 0; pick < 2000; ++pick) {
    const int before = getter.epicBonusG;
    const auto weights = getter.CurrentWeights();
    // The bonus moves points between the two: from -5 a Normal pick leads to -4, and the weights
    // become 64, 30 and 6.
    EXPECT_EQ(weights[0].second, 60 - before);
    EXPECT_EQ(weights[2].second, 10 + before);
    if (before == 0) streakWeightSeen += weights == kAuthored;
    const CardRarity rarity = getter.PickRarity();
    if (rarity == CardRarity::Epic) {
      ++epics;
      EXPECT_EQ(getter.epicBonusG, Getter::EPIC_RESET_VALUE);
    } else {
      // The comparison adds 1 for a Normal pick and 0 for a Rare one.
      EXPECT_EQ(getter.epicBonusG, before + (rarity == CardRarity::Normal));
    }
  }
  EXPECT_GT(streakWeightSeen, 0) << "five Normal picks in a row reach the authored weights";
  // A constant weight of 5 in 100 would give about 100 Epics in 2000 picks.
  EXPECT_GT(epics, 2000 * 5 / 100) << "the counter makes Epic likelier than its lowest weight";
}

TEST_F(RandomDraws, AWeightedPickWalksTheWeightsInAuthoredOrder) {
  struct Case {
    RandomCardGetter::Weights weights;
    std::set<CardRarity> possible;
  };
  // A weight of 0 is never picked, even when it comes first. In the last row the total is 5, and
  // the negative Normal entry must not be picked either.
  const Case cases[] = {
      {{{CardRarity::Rare, 1}}, {CardRarity::Rare}},
      {{{CardRarity::Epic, 0}, {CardRarity::Normal, 3}}, {CardRarity::Normal}},
      {{{CardRarity::Epic, -4}, {CardRarity::Rare, -1}}, {CardRarity::Epic}},  // total <= 0: the first
      {{{CardRarity::Normal, -5}, {CardRarity::Epic, 10}}, {CardRarity::Epic}},
  };
  engine::Random::InitState(5);
  for (const auto& row : cases)
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(row.possible.count(Getter::WeightedPick(row.weights)));
}

TEST_F(RandomDraws, ABatchNeverHoldsACardTwiceAndADryPoolGivesWhatItHas) {
  engine::Random::InitState(77);
  Getter getter(Pool(8, 4, 2, kAuthored));
  for (int batch = 0; batch < 200; ++batch) {
    // Each request takes one whole batch of 6 and leaves the queue empty, so the set of types
    // below is judged within a single batch. The same card may well return in a later one.
    const auto cards = getter.GetCardData(Getter::MaxReloadCapacity);
    ASSERT_EQ(cards.size(), 6u);
    std::set<CardType> types;
    for (const auto& card : cards) types.insert(card->CardType);
    EXPECT_EQ(types.size(), cards.size()) << "batch " << batch;
  }

  // A batch takes what the drawn rarities (or Normal) still hold; one that finds
  // nothing leaves the request short instead of taking from an empty queue.
  struct Case {
    const char* what;
    int normal, rare, epic;
    RandomCardGetter::Weights weights;
    int asked;
    size_t got;
  };
  // In the second row only Normal can be drawn and the pool has none, so the Rare cards stay
  // unused. In the last row two cards serve five requests in batches of 2, 2 and 2, with one card
  // left over.
  const Case cases[] = {
      {"an empty pool", 0, 0, 0, kAuthored, 3, 0},
      {"only Rare cards that are never drawn", 0, 4, 0, {{CardRarity::Normal, 1}}, 4, 0},
      {"Epic picks fall back to Normal cards", 3, 0, 0, {{CardRarity::Epic, 1}}, 2, 2},
      {"a small pool refills batch after batch", 2, 0, 0, kAuthored, 5, 5},
  };
  for (const auto& row : cases) {
    Getter dry(Pool(row.normal, row.rare, row.epic, row.weights));
    const auto cards = dry.GetCardData(row.asked);
    EXPECT_EQ(cards.size(), row.got) << row.what;
    // A short answer has fewer entries; it is not padded with nulls.
    for (const auto& card : cards) EXPECT_NE(card, nullptr) << row.what;
  }
}

TEST_F(RandomDraws, APoolWithoutEpicWeightsIsNeverAdjustedForEpic) {
  Getter getter(Pool(5, 5, 0, {{CardRarity::Normal, 50}, {CardRarity::Rare, 50}}));
  // Normal still gets its 5 extra points, 50 + 5, but no Epic entry with a negative weight is
  // added to balance them.
  EXPECT_EQ(getter.CurrentWeights(),
            (RandomCardGetter::Weights{{CardRarity::Normal, 55}, {CardRarity::Rare, 50}}));
}

TEST_F(RandomDraws, ConsecutiveRequestsShareBatches) {
  engine::Random::InitState(3);
  Getter getter(Pool(12, 0, 0, {{CardRarity::Normal, 1}}));
  getter.GetCardData(4);
  // The batch holds 6 cards and 4 were taken. The next request uses these 2 plus 1 of a new batch
  // of 6, which leaves 5.
  EXPECT_EQ(getter.outputQueue.size(), 2u);
  getter.GetCardData(3);
  EXPECT_EQ(getter.outputQueue.size(), 5u) << "two from the old batch, one from a new one";
}

// Leaves battleType at its default, which the selector test relies on to see whether an asset was
// changed.
std::shared_ptr<Game::Scene::Battle::BattleConfig> Battle(const std::string& name) {
  auto config = std::make_shared<Game::Scene::Battle::BattleConfig>();
  config->name = name;
  return config;
}

TEST_F(RandomDraws, TheBattleSelectorNeverRepeatsAndDrawsStrongFightsFromTheFourth) {
  Game::Rogue::MapConfigSO map;
  map.WeakEnemyPool = {Battle("weak_a"), Battle("weak_b")};
  map.StrongEnemyPool = {Battle("strong_a"), Battle("strong_b"), Battle("strong_c")};
  map.EliteEnemyPool = {Battle("elite")};
  map.BossEnemyPool = {Battle("boss")};
  NextBattleConfigSelector selector;
  engine::Random::InitState(9);
  std::string last;
  // A fight count of 0 draws from the weak pool, which has two entries, so avoiding a repeat makes
  // them alternate.
  for (int i = 0; i < 200; ++i) {
    auto picked = selector.GetNext(&map, BattleType::Normal, 0);
    ASSERT_NE(picked, nullptr);
    EXPECT_NE(picked->name, last) << "never twice in a row";
    last = picked->name;
  }
  struct Case {
    BattleType type;
    int fightCount;
    const char* prefix;
  };
  // The count starts at 0, so 2 is the third fight and still weak, while 3 is the fourth and
  // strong. Elite and Boss ignore the count. The elite pool has one entry and is asked twice in a
  // row, which must repeat it instead of failing.
  const Case cases[] = {{BattleType::Normal, 2, "weak"},   {BattleType::Normal, 3, "strong"},
                        {BattleType::Normal, 9, "strong"}, {BattleType::Elite, 0, "elite"},
                        {BattleType::Elite, 1, "elite"},   {BattleType::Boss, 5, "boss"}};
  for (const auto& row : cases) {
    auto picked = selector.GetNext(&map, row.type, row.fightCount);
    ASSERT_NE(picked, nullptr);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(picked->name.rfind(row.prefix, 0), 0u) << picked->name << " at fight " << row.fightCount;
    EXPECT_EQ(picked->battleType, row.type) << "the pick carries the type it was drawn as";
  }
  // The list copies the pools but not the assets behind their pointers, so these are the very
  // objects the selector drew from. As they still say Normal after Elite and Boss picks, the type
  // was set on a copy.
  for (const auto& pool : {map.WeakEnemyPool, map.StrongEnemyPool, map.EliteEnemyPool, map.BossEnemyPool})
    for (const auto& asset : pool) EXPECT_EQ(asset->battleType, BattleType::Normal) << "the shared asset is untouched";
}

TEST_F(RandomDraws, ASelectionThatFailsLeavesTheLastConfigurationAlone) {
  Game::Rogue::MapConfigSO map;
  map.WeakEnemyPool = {Battle("weak_a")};
  NextBattleConfigSelector selector;
  ASSERT_NE(selector.GetNext(&map, BattleType::Normal, 0), nullptr);
  // Remembered to show that neither failure below, a null map or an empty pool, replaces it; a
  // lost value would let the next pick repeat the last battle.
  const auto last = selector.LastBattleConfig();
  testsupport::LogCapture log;
  EXPECT_EQ(selector.GetNext(nullptr, BattleType::Normal, 0), nullptr);
  EXPECT_TRUE(log.Contains("Map config not set"));
  EXPECT_EQ(selector.GetNext(&map, BattleType::Boss, 0), nullptr);
  EXPECT_TRUE(log.Contains("No battle config in pool"));
  EXPECT_EQ(selector.LastBattleConfig(), last);
  EXPECT_EQ(selector.GetNext(&map, BattleType::Normal, 0)->name, "weak_a") << "a pool of one always gives it";
}

}  // namespace
