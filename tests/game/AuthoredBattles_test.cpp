// Every authored battle of the game, played headless by the plain bot of
// BattleBot.h, on the headless clock that passes idle frames (checked below to
// play as every frame does). A weak, strong or elite battle the bot cannot win
// with the starting deck, the player still alive, is too hard for the fights
// of a run; a boss is met at the end of a map and is played with the deck a
// run has by then. Each battle is played with a few fixed deck orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleConfig.h"
#include "cards/CardsTestSupport.h"
#include "cards/config/ConfigLoader.h"
#include "framework/config/EnumNames.h"
#include "game/BattleBotTest.h"
#include "game/GameBootstrap.h"
#include "run/MapConfigSO.h"
#include "run/RogueManager.h"

namespace {

namespace battle = Game::Scene::Battle;
using Game::Cards::CardType;
using Game::Cards::ConfigLoader;

constexpr int kDeckOrders = 3;

std::vector<std::string> BattlePaths() { return battlebot::BattlePaths(THORNVALE_SOURCE_ASSETS); }
using battlebot::AssetName;

bool IsBoss(const std::string& path) { return AssetName(path).rfind("boss_", 0) == 0; }

class AuthoredBattle : public battlebot::BattleBotTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(AuthoredBattle, TheStartingDeckWinsIt) {
  if (IsBoss(GetParam())) GTEST_SKIP() << "a boss is met with the deck of a run: BossOfARun plays it";
  auto file = Quillmoor::LoadAssetFile("BattleConfig", GetParam());
  ASSERT_TRUE(file);
  for (unsigned order = 0; order < kDeckOrders; ++order) {
    const battlebot::BotOutcome outcome = Play(GetParam(), order);
    EXPECT_EQ(outcome.fault, "") << "deck order " << order;
    EXPECT_TRUE(outcome.won) << "deck order " << order << ": not won after " << outcome.turns << " turns, "
                             << outcome.healthLost << " health lost";
    std::printf("[ battle ] %-34s order %u: %s in %2d turns, %d health lost\n", AssetName(GetParam()).c_str(), order,
                outcome.won ? "won " : "LOST", outcome.turns, outcome.healthLost);
  }
}

// The headless clock that passes idle frames plays the battle as every frame
// does. One deck order: every frame of a battle costs what all its other tests do.
TEST_P(AuthoredBattle, PassingIdleFramesPlaysItTheSame) {
  battlebot::BotBattle setup;
  setup.path = GetParam();
  setup.clock = battlebot::Clock::FixedSteps;
  const battlebot::BotOutcome fixed = Play(setup);
  setup.clock = battlebot::Clock::SkipIdle;
  const battlebot::BotOutcome skipping = Play(setup);
  ASSERT_EQ(fixed.fault, "");
  EXPECT_EQ(skipping.fault, fixed.fault);
  EXPECT_EQ(skipping.won, fixed.won);
  EXPECT_EQ(skipping.turns, fixed.turns);
  EXPECT_EQ(skipping.healthLeft, fixed.healthLeft);
  EXPECT_LT(skipping.frames * 2, fixed.frames) << "most frames of a battle are idle";
}

INSTANTIATE_TEST_SUITE_P(Content, AuthoredBattle, ::testing::ValuesIn(BattlePaths()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return AssetName(info.param); });

// The boss of each map is met at the map's end and tuned against the deck a
// run has by then: the starting deck and creature cards from the rewards of
// the fights before it, more on each map. That deck wins it in all deck
// orders but one at most; the starting deck, which wins every other fight of the game in every
// order, loses it in some: the boss is the hardest fight. Both play at full
// health, so that the deck alone makes the difference.
struct BossRow {
  const char* name;
  std::vector<CardType> taken;
};

std::vector<BossRow> BossRows() {
  using enum CardType;
  const std::vector<CardType> firstMap = {Repeater, Threepeater, PeaShooter, NutsWall, Sunflower, CherryBomb};
  std::vector<CardType> secondMap = firstMap;
  secondMap.insert(secondMap.end(), {Torchwood, Repeater, Squash, Endurian});
  std::vector<CardType> thirdMap = secondMap;
  thirdMap.insert(thirdMap.end(), {Threepeater, WaterMelon, NutsWall, Sunflower});
  return {{"boss_1", firstMap}, {"boss_2", secondMap}, {"boss_3", thirdMap}};
}

constexpr unsigned kBossDeckOrders = 5;

class BossOfARun : public battlebot::BattleBotTest, public ::testing::WithParamInterface<BossRow> {
 protected:
  // With `taken` added to the starting deck before the battle deals it, at full health.
  battlebot::BotOutcome PlayBoss(unsigned order, const std::vector<CardType>& taken) {
    battlebot::BotBattle setup;
    for (const std::string& path : BattlePaths())
      if (AssetName(path) == GetParam().name) setup.path = path;
    setup.deckOrder = order;
    setup.beforeBattle = [taken] {
      auto* rogue = Game::Rogue::RogueManager::Instance();
      auto* deck = rogue ? rogue->GetPlayerCardInventory() : nullptr;
      ASSERT_TRUE(deck);
      for (CardType type : taken) {
        const auto* config = ConfigLoader::CardConfigsDic->Find(type);
        ASSERT_TRUE(config) << Quillmoor::EnumToString(type);
        deck->AddCard(config->get());
      }
      rogue->player->SetHealth(rogue->player->data.MaxHealth());
    };
    // A card taken first in hand: the pile the battle draws from holds them.
    if (!taken.empty()) setup.drawOrder = {taken.back()};
    return Play(setup);
  }
};

TEST_P(BossOfARun, TheDeckOfARunWinsItWhereTheStartingDeckFails) {
  const BossRow& row = GetParam();
  int startingDeckLosses = 0, runDeckWins = 0;
  for (unsigned order = 0; order < kBossDeckOrders; ++order) {
    const battlebot::BotOutcome run = PlayBoss(order, row.taken);
    EXPECT_EQ(run.fault, "") << "deck order " << order;
    runDeckWins += run.won ? 1 : 0;
    const battlebot::BotOutcome starting = PlayBoss(order, {});
    EXPECT_EQ(starting.fault, "") << "deck order " << order;
    startingDeckLosses += starting.won ? 0 : 1;
    std::printf("[ boss   ] %-8s order %u: a run's deck %s in %2d turns (%d health lost), the starting deck %s\n",
                row.name, order, run.won ? "won " : "LOST", run.turns, run.healthLost, starting.won ? "won" : "LOST");
  }
  // The bot's luck against a boss that moves and summons may lose one order.
  EXPECT_GE(runDeckWins, static_cast<int>(kBossDeckOrders) - 1) << "a run's deck won " << runDeckWins << " of "
                                                                 << kBossDeckOrders;
  EXPECT_GT(startingDeckLosses, 0) << "the starting deck wins the boss in every deck order";
}

INSTANTIATE_TEST_SUITE_P(Content, BossOfARun, ::testing::ValuesIn(BossRows()),
                         [](const ::testing::TestParamInfo<BossRow>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Enemies of the water: only on grounds with water rows.
const CardType kWaterEnemies[] = {CardType::FisherZombie, CardType::SeaweedZombie, CardType::ShellZombie};

// The run draws weak, strong and elite battles by pool; the console's fight
// command finds lawn battles under Court/Battle and water ones under Beach.
class AuthoredBattleTable : public cardtests::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    game::GameBootstrap::RegisterAll();
    UseContent(THORNVALE_SOURCE_ASSETS);
    ConfigLoader::LoadResources();
  }
  // Health, armour and twice the attack of every enemy the battle brings.
  static int Strength(const battle::BattleConfig& config) {
    int total = 0;
    auto add = [&](CardType type) {
      if (const auto* card = ConfigLoader::CardConfigsDic->Find(type))
        total += (*card)->StartHealth + (*card)->StartArmor + 2 * (*card)->StartAttackDamage;
    };
    for (const auto& set : config.initialCardConfig) add(set.cardType);
    for (const auto& turn : config.turnList)
      for (const auto& set : turn.CardSetList) add(set.type);
    return total;
  }
};

TEST_F(AuthoredBattleTable, EveryBattleFitsItsGroundAndTheKindsGrowInStrength) {
  std::map<std::string, std::vector<int>> strengthByKind;
  for (const std::string& path : BattlePaths()) {
    SCOPED_TRACE(path);
    auto config = ConfigLoader::FindBattleAsset(AssetName(path));
    ASSERT_TRUE(config && config->EnvironmentSO);
    const auto& ground = *config->EnvironmentSO;
    const bool water = !ground.WaterRowList.empty();
    if (path.rfind("BattleConfig/Court/Battle/", 0) == 0) {
      EXPECT_FALSE(water) << "a water battle among the lawn ones";
    }
    if (path.rfind("BattleConfig/Beach/", 0) == 0) {
      EXPECT_TRUE(water) << "a lawn battle among the water ones";
    }

    std::set<std::pair<int, int>> cells;
    for (const auto& set : config->initialCardConfig) {
      EXPECT_TRUE(set.row >= 0 && set.row < ground.RowCount && set.col >= 0 && set.col < ground.ColCount)
          << "initial enemy at " << set.row << "," << set.col;
      EXPECT_TRUE(cells.insert({set.row, set.col}).second) << "two initial enemies at " << set.row << "," << set.col;
    }
    std::vector<CardType> enemies;
    for (const auto& set : config->initialCardConfig) enemies.push_back(set.cardType);
    for (size_t t = 0; t < config->turnList.size(); ++t) {
      std::set<int> columns;
      for (const auto& set : config->turnList[t].CardSetList) {
        EXPECT_TRUE(set.col >= 0 && set.col < ground.ColCount) << "wave " << t << " column " << set.col;
        EXPECT_TRUE(columns.insert(set.col).second) << "wave " << t << " names column " << set.col << " twice";
        enemies.push_back(set.type);
      }
    }
    EXPECT_FALSE(enemies.empty());
    bool waterEnemy = false;
    for (CardType type : enemies)
      if (std::find(std::begin(kWaterEnemies), std::end(kWaterEnemies), type) != std::end(kWaterEnemies)) {
        EXPECT_TRUE(water) << Quillmoor::EnumToString(type) << " on a ground without water";
        waterEnemy = true;
      }
    // A fight on the water brings the water's own enemies; the boss is the same everywhere.
    if (water && config->battleType != battle::BattleType::Boss) {
      EXPECT_TRUE(waterEnemy) << "a water battle with no enemy of the water";
    }

    const std::string name = AssetName(path);
    for (const char* kind : {"weak", "strong", "elite"})
      if (name.find(kind) != std::string::npos) strengthByKind[kind].push_back(Strength(*config));
    if (name.find("elite") != std::string::npos) {
      EXPECT_EQ(config->battleType, battle::BattleType::Elite);
    }
  }
  auto mean = [&](const char* kind) {
    const auto& values = strengthByKind[kind];
    return values.empty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
  };
  EXPECT_GE(strengthByKind["weak"].size(), 4u);
  EXPECT_GE(strengthByKind["strong"].size(), 4u);
  EXPECT_GE(strengthByKind["elite"].size(), 3u);
  EXPECT_LT(mean("weak"), mean("strong"));
  EXPECT_LT(mean("strong"), mean("elite"));
}

// Each map draws its fights from battles on its own ground, each pool holds
// battles of its kind, every map has a boss battle of its own, and from one map
// to the next every kind of fight grows stronger (the boss at least as strong).
TEST_F(AuthoredBattleTable, EveryMapDrawsItsKindsFromItsGroundAndGrowsHarder) {
  struct MapRow {
    const char* name;
    const char* ground;
  };
  const MapRow rows[] = {{"Map0_Court", "Lawn"}, {"Map1_Beach", "Pool"}, {"Map2_Night", "Night"}};
  const auto maps = Game::Rogue::MapConfigSO::LoadAll();
  ASSERT_EQ(maps.size(), std::size(rows));
  std::map<std::string, double> previous;
  std::set<std::string> bosses;
  for (size_t m = 0; m < maps.size(); ++m) {
    const auto& map = *maps[m];
    SCOPED_TRACE(map.name);
    EXPECT_EQ(map.name, rows[m].name) << "maps are taken in this order";
    const std::pair<const char*, const Game::Rogue::MapConfigSO::BattlePool*> pools[] = {
        {"weak", &map.WeakEnemyPool}, {"strong", &map.StrongEnemyPool},
        {"elite", &map.EliteEnemyPool}, {"boss", &map.BossEnemyPool}};
    for (const auto& [kind, pool] : pools) {
      ASSERT_FALSE(pool->empty()) << kind;
      if (std::string(kind) != "boss") {
        EXPECT_GE(pool->size(), 2u) << kind << ": a pool of one repeats the same fight";
      }
      double total = 0;
      for (const auto& battle : *pool) {
        SCOPED_TRACE(battle->name);
        ASSERT_TRUE(battle->EnvironmentSO);
        EXPECT_EQ(battle->EnvironmentSO->name, rows[m].ground);
        const battle::BattleType expected = std::string(kind) == "boss"    ? battle::BattleType::Boss
                                            : std::string(kind) == "elite" ? battle::BattleType::Elite
                                                                           : battle::BattleType::Normal;
        EXPECT_EQ(battle->battleType, expected) << kind;
        if (std::string(kind) == "boss") {
          EXPECT_TRUE(bosses.insert(battle->name).second) << "a boss battle shared with another map";
        }
        total += Strength(*battle);
      }
      const double mean = total / pool->size();
      // There is one boss card: a boss fight may differ by its ground alone.
      if (previous.count(kind) && std::string(kind) == "boss") {
        EXPECT_GE(mean, previous[kind]) << "the boss is weaker than on the map before";
      } else if (previous.count(kind)) {
        EXPECT_GT(mean, previous[kind]) << kind << " fights are no stronger than on the map before";
      }
      previous[kind] = mean;
    }
  }
}

}  // namespace
