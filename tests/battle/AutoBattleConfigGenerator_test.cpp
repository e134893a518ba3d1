/*
 * Pins down how an enemy wave is generated for a turn: a budget read from a curve, scaled by how
 * the two sides stand on the board, then spent on columns in order of their score. The fixture
 * adds enemy types with known stats to the card registry, so powers and scores can be worked out
 * by hand. Several tests switch the random spreads off and compare the generator's debug lines
 * word for word, which makes the wording and order of those lines part of what is tested.
 */
#include "battle/AutoBattleConfigGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/BattleEnvironmentSO.h"
#include "battle/grid/GridManager.h"
#include "battle/grid/GridTemplates.h"
#include "cards/CardBoardSupport.h"
#include "cards/CardConfig.h"
#include "cards/CardFactory.h"
#include "engine/Random.h"
#include "framework/event/OnCardDisplayPlacementType.h"
#include "support/LogCapture.h"

namespace boardtests {
namespace {

using Game::Cards::CardClass;
using Game::Cards::CardConfig;
using Game::Cards::CardFactory;
using Game::Scene::Battle::AutoBattleConfigGenerator;
using Game::Scene::Battle::BattleEnvironmentSO;
using Game::Scene::Battle::GridManager;
using Placement = Game::Events::GameEvent::OnCardDisplayPlacementType;
using Wave = std::vector<Game::Scene::Battle::BattleConfig::CardSet>;
using Lines = std::vector<std::string>;

// Enemy types given test stats in the registry. The fixture's own enemy,
// NormalZombie, is health 5, attack 1, cost 1.
constexpr CardType kSixCost = CardType::PeaZombie;   // health 10, attack 1, cost 2: power 13.2
constexpr CardType kFourCost = CardType::Scissor;    // health 4, attack 1, cost 1: power 6.4
constexpr CardType kHeavy = CardType::Warrior;       // health 20, nothing else: power 20

// The fixed random seed makes the tests that leave the spreads on repeat exactly. No board is
// built here, so a test that does not call BuildBoard runs without a grid.
class AutoWaveTest : public CardBoardTest {
 protected:
  void SetUp() override {
    CardBoardTest::SetUp();
    Game::Scene::Battle::GridTemplates::Register();
    GridManager::gridCoverSO.reset();
    engine::Random::InitState(20240611);
    AddConfig(kSixCost, 10, 1, 1, 2);
    AddConfig(kFourCost, 4, 1, 1, 1);
    AddConfig(kHeavy, 20, 0, 1, 0);
  }

  // A creature like the fixture's enemy, with these starting stats.
  static void AddConfig(CardType type, int health, int attack, int multiplier, int sunCost,
                        CardClass cardClass = CardClass::Creature) {
    // Works on a copy, so NormalZombie's own registry entry stays as it is and the fields not set
    // below keep an ordinary enemy's values. TryAdd refuses a type that is already present, so
    // adding one twice fails the test.
    auto config = std::make_shared<CardConfig>(*CardFactory::GetCardConfig(CardType::NormalZombie));
    config->CardType = type;
    config->CardName = Quillmoor::EnumToString(type);
    config->CardClass = cardClass;
    config->StartHealth = health;
    config->StartAttackDamage = attack;
    config->StartAttackMultiplier = multiplier;
    config->sunCost = sunCost;
    ASSERT_TRUE(Game::Cards::ConfigLoader::CardConfigsDic->TryAdd(type, config));
  }

  // Of the five rows only 0 and 1 are plantable; the tests put friendly cards there and enemies in
  // rows 3 and 4.
  static GridManager* BuildBoard(int cols) {
    BattleEnvironmentSO so;
    so.PlantableRowList = {0, 1};
    so.RowCount = 5;
    so.ColCount = cols;
    engine::World::BeginBatch();
    auto* manager = engine::GameObject::Create("GridManager")->AddComponent<GridManager>();
    engine::World::EndBatch();
    manager->Init(so);
    return manager;
  }
  // The side comes from isEnemy and not from the type: a NormalZombie placed with false counts for
  // the player.
  static CardDriver* Place(CardType type, int row, int col, bool isEnemy) {
    CardDriver* driver = CardFactory::CreateCardAtGrid(type, row, col, isEnemy, Placement::Normal);
    EXPECT_NE(driver, nullptr);
    return driver;
  }

  // Randomness all 0, the debug lines on.
  static AutoBattleConfigGenerator Quiet(std::vector<CardType> pool,
                                         std::optional<engine::anim::Curve> curve = {}, int maxSpawn = 3) {
    // With debug on, the constructor already logs the pool. Tests that compare the lines of a wave
    // therefore start their LogCapture after making the generator.
    return AutoBattleConfigGenerator(std::move(pool), std::move(curve), maxSpawn, 0.05f, 0.0f, 0.0f, 0.0f, true);
  }
  // Cuts the prefix off by length without looking at it, so it suits only captures in which every
  // line comes from the generator. Each line must also be at Info level.
  static Lines Texts(const testsupport::LogCapture& log) {
    Lines texts;
    for (const auto& [level, line] : log.Lines()) {
      EXPECT_EQ(level, engine::LogLevel::Info) << line;
      texts.push_back(line.substr(std::string("[AutoBattleConfigGenerator] ").size()));
    }
    return texts;
  }
};

// The keys lie at turns 0, 5, 10 and 20 with budgets 4, 7, 10 and 14, and between two keys the
// value follows 3t*t - 2t*t*t. For turn 1, t is 0.2 and the curve gives 0.104, so the budget is 4
// + 3 * 0.104 = 4.312. Outside the keys the end values hold, as turns -3 and 25 show.
TEST_F(AutoWaveTest, TheDefaultBudgetCurveEasesThroughItsKeys) {
  const AutoBattleConfigGenerator generator;
  struct Row {
    int turn;
    float budget;
  };
  const Row rows[] = {{-3, 4.0f},   {0, 4.0f},    {1, 4.312f},  {2, 5.056f},  {3, 5.944f}, {4, 6.688f},
                      {5, 7.0f},    {6, 7.312f},  {7, 8.056f},  {8, 8.944f},  {9, 9.688f}, {10, 10.0f},
                      {15, 12.0f},  {20, 14.0f},  {25, 14.0f}};
  for (const Row& row : rows) EXPECT_NEAR(generator.EvaluateTurnBudget(row.turn), row.budget, 1e-4f) << row.turn;

  // A curve with a single key is flat, so turn 4 reads 0.2 before the floor lifts it to 1.
  const AutoBattleConfigGenerator low({}, engine::anim::Curve{{0.0f, 0.2f}});
  EXPECT_EQ(low.EvaluateTurnBudget(4), 1.0f) << "a budget never goes below 1";
}

// The expected powers follow health + 1.6 * attack * multiplier + 0.8 * sun cost. For health 5,
// attack 2, multiplier 3 and cost 1 that is 5 + 9.6 + 0.8 = 15.4.
TEST_F(AutoWaveTest, TemplatesEstimatePowerAndPriceFromTheStartingStats) {
  struct Row {
    CardType type;
    int health, attack, multiplier, sunCost;
    float power;
    int cost;
  };
  const Row rows[] = {
      {kSixCost, 10, 1, 1, 2, 13.2f, 6},
      {kFourCost, 4, 1, 1, 1, 6.4f, 4},
      {CardType::Zombie_PoleVaulting, 1, 0, 1, 0, 1.0f, 2},  // the cheapest possible enemy
      {CardType::Zombie_Crazy, 0, -3, 1, -2, 1.0f, 2},  // health counts as at least 1, negative attack and cost as 0
      {CardType::Zombie_Slime, 5, 2, 0, 1, 9.0f, 5},    // a multiplier counts as at least 1
      {CardType::Zombie_Medic, 5, 2, 3, 1, 15.4f, 6},
  };
  for (const Row& row : rows) {
    // SetUp has registered these two already, and a second AddConfig for them would fail.
    if (row.type != kSixCost && row.type != kFourCost)
      AddConfig(row.type, row.health, row.attack, row.multiplier, row.sunCost);
    auto made = AutoBattleConfigGenerator::BuildTemplate(row.type);
    ASSERT_TRUE(made) << row.health;
    EXPECT_EQ(made->Type, row.type);
    EXPECT_NEAR(made->Power, row.power, 1e-4f) << row.health << "/" << row.attack;
    EXPECT_EQ(made->WeightCost, row.cost) << row.health << "/" << row.attack;
  }
  AddConfig(CardType::Defeat, 5, 1, 1, 1, CardClass::Skill);
  EXPECT_FALSE(AutoBattleConfigGenerator::BuildTemplate(CardType::Defeat)) << "not a creature";
  EXPECT_FALSE(AutoBattleConfigGenerator::BuildTemplate(CardType::Zombie_Ghost)) << "no configuration";
}

TEST_F(AutoWaveTest, ThePoolKeepsDistinctEnemyCreaturesOrFallsBackToTheRegistrysEnemies) {
  testsupport::LogCapture log;
  AutoBattleConfigGenerator given({kFourCost, CardType::RotPlant, kSixCost, CardType::Zombie_Ghost, kFourCost},
                                  {}, 3, 0.05f, 0.15f, 0.25f, 0.35f, true);
  // RotPlant is no enemy, Zombie_Ghost has no configuration and the second kFourCost is a repeat.
  // What is left keeps the order in which it was given.
  EXPECT_EQ(given.EnemyTypePool(), (std::vector<CardType>{kFourCost, kSixCost}));
  ASSERT_EQ(given.TemplateCache().size(), 2u);
  EXPECT_EQ(given.TemplateCache().Find(kSixCost)->WeightCost, 6);
  EXPECT_EQ(Texts(log), (Lines{"EnemyPoolCount=2, Types=[Scissor, PeaZombie]"}));

  // Every registry type from 1000 on that is a creature, in registry order, the
  // fixture's Boss1 included; friendly and skill cards stay out.
  const AutoBattleConfigGenerator fallback;
  EXPECT_EQ(fallback.EnemyTypePool(),
            (std::vector<CardType>{CardType::Boss1, CardType::NormalZombie, kSixCost, kFourCost, kHeavy}));

  // A list whose entries are all refused leaves the pool empty; the registry's enemies do not step
  // in for it as they do for the default constructor above.
  AutoBattleConfigGenerator none({CardType::RotPlant}, {}, 3, 0.05f, 0.15f, 0.25f, 0.35f, true);
  EXPECT_TRUE(none.EnemyTypePool().empty());
  // Drops the line the constructor logged, so that only the one from GetNext is compared.
  log.Clear();
  EXPECT_TRUE(none.GetNext(3).empty());
  EXPECT_EQ(Texts(log), (Lines{"Turn=3, EnemyPool empty"}));
}

TEST_F(AutoWaveTest, ParametersAreKeptWithinTheirLimits) {
  struct Row {
    int maxSpawn;
    float advantage, budget, noise, pick;
    int wantMaxSpawn;
    float wantAdvantage, wantBudget, wantNoise, wantPick;
  };
  // Values out of range are pulled to the nearest limit instead of being refused: at least 1 enemy
  // per wave, a column factor of at least 0.01, and the three spreads within 0 to 1. The last row
  // lies inside the limits and comes through unchanged.
  const Row rows[] = {
      {0, 0.0f, 1.5f, 2.0f, 7.0f, 1, 0.01f, 1.0f, 1.0f, 1.0f},
      {-4, -1.0f, -0.2f, -1.0f, -0.5f, 1, 0.01f, 0.0f, 0.0f, 0.0f},
      {2, 0.06f, 0.15f, 0.25f, 0.35f, 2, 0.06f, 0.15f, 0.25f, 0.35f},
  };
  for (const Row& row : rows) {
    const AutoBattleConfigGenerator generator({kFourCost}, {}, row.maxSpawn, row.advantage, row.budget, row.noise,
                                              row.pick);
    EXPECT_EQ(generator.MaxSpawnPerWave(), row.wantMaxSpawn) << row.maxSpawn;
    EXPECT_FLOAT_EQ(generator.ColumnAdvantageFactor(), row.wantAdvantage) << row.advantage;
    EXPECT_FLOAT_EQ(generator.BudgetRandomness(), row.wantBudget) << row.budget;
    EXPECT_FLOAT_EQ(generator.ColumnNoiseStrength(), row.wantNoise) << row.noise;
    EXPECT_FLOAT_EQ(generator.EnemyPickRandomness(), row.wantPick) << row.pick;
    EXPECT_FALSE(generator.DebugLogEnabled());
  }

  testsupport::LogCapture log;
  AutoBattleConfigGenerator generator({kFourCost});
  generator.SetDebugLog(false);
  generator.SetDebugLog(true);
  // Debug is off by default, so neither the constructor nor switching it off logs a line; the
  // single line comes from switching it on.
  EXPECT_EQ(Texts(log), (Lines{"DebugLog=True"}));
}

TEST_F(AutoWaveTest, WithoutRandomnessTheFirstColumnGetsTheEnemyClosestToItsShare) {
  BuildBoard(5);
  AutoBattleConfigGenerator generator = Quiet({kSixCost, kFourCost});
  testsupport::LogCapture log;
  const uint64_t drawsBefore = engine::Random::DrawCount();
  // Turn 0 has a budget of 4, which pays for the type priced 4 but not for the one priced 6. All
  // columns tie at 1.00 and the tie goes to the lowest. The purchase leaves 0, less than the
  // cheapest price, so the loop ends after one enemy although three are allowed.
  const Wave wave = generator.GetNext();
  ASSERT_EQ(wave.size(), 1u);
  EXPECT_EQ(wave[0].col, 0);
  EXPECT_EQ(wave[0].type, kFourCost);
  // Called without a turn, GetNext uses the generator's own index, 0 here, and moves it on by one.
  EXPECT_EQ(generator.TurnIndex(), 1);
  EXPECT_EQ(Texts(log), (Lines{
                            "Turn=0, Width=5, SpawnLimit=3, TurnBudget=4.00, PressureFactor=1.00, TotalBudget=4.00",
                            "ColumnScores=[C0:1.00, C1:1.00, C2:1.00, C3:1.00, C4:1.00]",
                            "ColumnPriority=[C0 > C1 > C2 > C3 > C4]",
                            "Pick: Col=0, Type=Scissor, Cost=4, RemainingBudget=0.00",
                            "Break loop: ResultCount=1, RemainingBudget=0.00, MinCost=4",
                            "Turn=0 Result=[(Col:0, Type:Scissor)]",
                        }));
  // The budget, one per column, one per affordable candidate and the choice: zero
  // spreads still draw, so a saved run stays in step whatever the settings.
  EXPECT_EQ(engine::Random::DrawCount() - drawsBefore, 1u + 5u + 1u + 1u);
}

TEST_F(AutoWaveTest, TheBudgetIsDrawnFirstThenOneNoisePerColumn) {
  BuildBoard(4);
  AutoBattleConfigGenerator generator({kFourCost}, {}, 3, 0.05f, 0.5f, 1.0f, 0.0f, true);
  // Reads five draws ahead and then rewinds the state, so the generator meets the same numbers:
  // the first goes to the budget, the next four to the columns. The rewind must come before
  // GetNext, or the predictions below would not match.
  const engine::RandomState start = engine::Random::GetState();
  float draws[5];
  for (float& draw : draws) draw = engine::Random::Value();
  engine::Random::SetState(start);

  testsupport::LogCapture log;
  generator.GetNext(5);  // base budget 7
  const Lines texts = Texts(log);
  ASSERT_GE(texts.size(), 3u);
  char budget[32];
  // A spread of 0.5 turns a draw from 0 to 1 into an offset from -0.5 to 0.5. A draw of 0.25, for
  // example, would give 7 * 0.75 = 5.25.
  std::snprintf(budget, sizeof budget, "TurnBudget=%.2f", 7.0f * (1.0f + (-0.5f + draws[0])));
  EXPECT_NE(texts[0].find(budget), std::string::npos) << texts[0] << " / " << budget;

  std::vector<int> order = {0, 1, 2, 3};
  // On an empty board every column has the same base score, so the noise alone sets the order,
  // larger draws first. Such a board logs no pressure line either, which is why the priority line
  // is at index 2.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return draws[1 + a] > draws[1 + b]; });
  std::string priority = "ColumnPriority=[";
  for (int i = 0; i < 4; ++i) priority += (i ? " > C" : "C") + std::to_string(order[i]);
  EXPECT_EQ(texts[2], priority + "]");
}

TEST_F(AutoWaveTest, PressureFallsWhenTheEnemiesHoldTheBoardAndRisesWhenThePlayerDoes) {
  const AutoBattleConfigGenerator generator = Quiet({kFourCost});
  EXPECT_EQ(generator.EvaluateGlobalPressureFactor(3), 1.0f) << "no grid";
  BuildBoard(3);
  EXPECT_EQ(generator.EvaluateGlobalPressureFactor(3), 1.0f) << "empty board";
  Place(CardType::Boss1, 4, 1, true);
  EXPECT_EQ(generator.EvaluateGlobalPressureFactor(3), 1.0f) << "a boss does not count";

  testsupport::LogCapture log;
  Place(kHeavy, 4, 0, true);
  // Dominance is the enemy's lead divided by the friendly total, which counts as at least 1: 20 /
  // 1 = 20. The factor 1 - 0.6 * 20 would be far below zero, so the lower limit of 0.35 applies.
  EXPECT_FLOAT_EQ(generator.EvaluateGlobalPressureFactor(3), 0.35f);
  Place(kHeavy, 0, 2, false);
  EXPECT_FLOAT_EQ(generator.EvaluateGlobalPressureFactor(3), 1.0f) << "an even board";
  Place(CardType::NormalZombie, 3, 0, true);  // power 7.4
  // The lead is now 7.4 over a friendly total of 20, a dominance of 0.37. The factor 1 - 0.6 *
  // 0.37 = 0.778 lies within the limits and is logged as 0.78.
  EXPECT_NEAR(generator.EvaluateGlobalPressureFactor(3), 1.0f - 0.6f * 7.4f / 20.0f, 1e-5f);
  EXPECT_EQ(Texts(log), (Lines{
                            "Pressure: FriendlyTotal=0.00, EnemyTotal=20.00, Dominance=20.00, Factor=0.35",
                            "Pressure: FriendlyTotal=20.00, EnemyTotal=20.00, Dominance=0.00, Factor=1.00",
                            "Pressure: FriendlyTotal=20.00, EnemyTotal=27.40, Dominance=0.37, Factor=0.78",
                        }));
}

TEST_F(AutoWaveTest, ABoardHeldOnlyByThePlayerRaisesTheBudgetByAQuarter) {
  BuildBoard(3);
  Place(kHeavy, 0, 0, false);
  Place(CardType::NormalZombie, 1, 1, false);
  // The friendly total is 20 + 7.4 = 27.4 against no enemy at all; with this factor a budget of 4
  // would become 5.
  EXPECT_FLOAT_EQ(Quiet({kFourCost}).EvaluateGlobalPressureFactor(3), 1.25f);
}

TEST_F(AutoWaveTest, APowerCountsTheLiveRecord) {
  BuildBoard(3);
  CardDriver* zombie = Place(CardType::NormalZombie, 4, 0, true);
  // Health 5, attack 1 times 1.6 and sun cost 1 times 0.8 make 7.4, the same as the estimate from
  // the starting stats.
  EXPECT_FLOAT_EQ(AutoBattleConfigGenerator::EvaluateDriverPower(zombie), 5.0f + 1.6f + 0.8f);
  auto& data = *zombie->GetCard()->cardData;
  data.SetHealth(2);
  data.SetDefence(3);
  data.ActualAttackMultiplier = 2;
  // The power follows the card's present values: health 2, attack 1 * 2 * 1.6 = 3.2, armour 3 *
  // 0.7 = 2.1 and the unchanged 0.8 for the cost, 8.1 in all.
  EXPECT_FLOAT_EQ(AutoBattleConfigGenerator::EvaluateDriverPower(zombie), 2.0f + 3.2f + 2.1f + 0.8f);
  EXPECT_EQ(AutoBattleConfigGenerator::EvaluateDriverPower(nullptr), 0.0f);
}

TEST_F(AutoWaveTest, ColumnsScoreHighWhereThePlayerIsWeakAndFewEnemiesStand) {
  const AutoBattleConfigGenerator generator = Quiet({kFourCost});
  EXPECT_EQ(generator.EvaluateColumnScores(3), (std::vector<float>{1.0f, 1.0f, 1.0f})) << "no grid";
  BuildBoard(4);
  Place(kHeavy, 0, 0, false);                // strongest friendly column: 20
  Place(CardType::NormalZombie, 0, 1, false);  // 7.4
  Place(kHeavy, 4, 2, true);                 // 20 enemy
  Place(CardType::Boss1, 3, 3, true);        // ignored
  const std::vector<float> scores = generator.EvaluateColumnScores(4);
  ASSERT_EQ(scores.size(), 4u);
  EXPECT_FLOAT_EQ(scores[0], 1.0f);
  // A column gains the factor times its gap to the strongest friendly column: 20 - 7.4 = 12.6,
  // times 0.05, gives 1.63. Column 2 has a gap of 20, but the 20 of its enemy cancels it; column 3
  // keeps its whole gap because a boss is not counted.
  EXPECT_FLOAT_EQ(scores[1], 1.0f + 12.6f * 0.05f);
  EXPECT_FLOAT_EQ(scores[2], 1.0f) << "the enemy weighs against the player's lead";
  EXPECT_FLOAT_EQ(scores[3], 2.0f);

  const AutoBattleConfigGenerator steep({kFourCost}, {}, 3, 0.5f, 0.0f, 0.0f, 0.0f);
  // With a factor of 0.5 column 1 would reach 1 + 6.3 = 7.3 and column 3 would reach 11, so both
  // are cut to 3.
  EXPECT_EQ(steep.EvaluateColumnScores(4), (std::vector<float>{1.0f, 3.0f, 1.0f, 3.0f})) << "kept within 0.1 .. 3";
  EXPECT_EQ(steep.EvaluateColumnScores(2), (std::vector<float>{1.0f, 3.0f})) << "only the asked columns";
}

TEST_F(AutoWaveTest, AWaveNeverPutsTwoEnemiesInOneColumnNorPassesItsLimit) {
  BuildBoard(3);
  // The flat budget of 30 and the limit of 5 both leave room, so the three columns are what bounds
  // a wave. The spreads stay at their defaults, hence the thirty turns and checks that hold for
  // any draw.
  AutoBattleConfigGenerator generator({kSixCost, kFourCost, CardType::NormalZombie}, engine::anim::Curve{{0.0f, 30.0f}},
                                      5);
  for (int turn = 0; turn < 30; ++turn) {
    const Wave wave = generator.GetNext();
    ASSERT_GE(wave.size(), 1u);
    ASSERT_LE(wave.size(), 3u);
    std::set<int> columns;
    for (const auto& set : wave) {
      EXPECT_TRUE(set.col >= 0 && set.col < 3) << set.col;
      columns.insert(set.col);
    }
    EXPECT_EQ(columns.size(), wave.size()) << "turn " << turn;
  }

  // The width is read from the live grid, so narrowing it is enough to lower the bound for the
  // next generator.
  GridManager::Instance()->SetWidth(1);
  AutoBattleConfigGenerator wide({kFourCost}, engine::anim::Curve{{0.0f, 30.0f}}, 5, 0.05f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(wide.GetNext().size(), 1u) << "one column allows one enemy";
}

TEST_F(AutoWaveTest, AWeakColumnIsSkippedUnlessItComesFirst) {
  BuildBoard(3);
  Place(kHeavy, 4, 1, true);  // column 1 scores 0.1
  AutoBattleConfigGenerator generator = Quiet({kFourCost}, engine::anim::Curve{{0.0f, 60.0f}});
  testsupport::LogCapture log;
  const Wave wave = generator.GetNext(0);
  // The budget is 60 * 0.35 = 21, enough for more enemies at 4 each. What stops the third is
  // column 1, whose score of 1 - 20 * 0.05 = 0 is raised to 0.10 but stays below the 0.35 a later
  // column needs.
  ASSERT_EQ(wave.size(), 2u);
  EXPECT_EQ(wave[0].col, 0);
  EXPECT_EQ(wave[1].col, 2);
  // Contains is given the end of the prefix as well, since it looks at the whole line and not at
  // the text cut by Texts.
  EXPECT_TRUE(log.Contains("] Skip Col=1, Score=0.10 < 0.35"));

  Place(kHeavy, 4, 0, true);
  Place(kHeavy, 4, 2, true);
  log.Clear();
  const Wave crowded = generator.GetNext(0);
  ASSERT_EQ(crowded.size(), 1u);
  EXPECT_EQ(crowded[0].col, 0) << "the first column is taken whatever its score";
  // The loop runs out of columns here while 17 of the budget is left, so no "Break loop" line
  // appears.
  EXPECT_EQ(Texts(log), (Lines{
                            "Pressure: FriendlyTotal=0.00, EnemyTotal=60.00, Dominance=60.00, Factor=0.35",
                            "Turn=0, Width=3, SpawnLimit=3, TurnBudget=60.00, PressureFactor=0.35, TotalBudget=21.00",
                            "ColumnScores=[C0:0.10, C1:0.10, C2:0.10]",
                            "ColumnPriority=[C0 > C1 > C2]",
                            "Pick: Col=0, Type=Scissor, Cost=4, RemainingBudget=17.00",
                            "Skip Col=1, Score=0.10 < 0.35",
                            "Skip Col=2, Score=0.10 < 0.35",
                            "Turn=0 Result=[(Col:0, Type:Scissor)]",
                        }));
}

TEST_F(AutoWaveTest, ABudgetBelowEveryPriceGivesAnEmptyWave) {
  AutoBattleConfigGenerator generator = Quiet({kSixCost, kFourCost}, engine::anim::Curve{{0.0f, 3.0f}});
  testsupport::LogCapture log;
  EXPECT_TRUE(generator.GetNext(2).empty());
  EXPECT_EQ(Texts(log), (Lines{
                            "Turn=2, Width=3, SpawnLimit=3, TurnBudget=3.00, PressureFactor=1.00, TotalBudget=3.00",
                            "ColumnScores=[C0:1.00, C1:1.00, C2:1.00]",
                            "ColumnPriority=[C0 > C1 > C2]",
                            "Break loop: ResultCount=0, RemainingBudget=3.00, MinCost=4",
                            "Turn=2 Result=[]",
                        }))
      << "without a grid: width 3, pressure 1, every score 1";

  CardType type = CardType::Boss1;
  int cost = 9;
  // A failed pick overwrites both outputs, so a caller never sees the values they held before.
  EXPECT_FALSE(generator.TryPickEnemyType(3.0f, 3.0f, type, cost));
  EXPECT_EQ(type, CardType::NULL_);
  EXPECT_EQ(cost, 0);
  // Both prices fit here, so either type may be picked; the cost returned has to belong to the
  // type returned.
  ASSERT_TRUE(generator.TryPickEnemyType(6.0f, 100.0f, type, cost));
  EXPECT_TRUE((type == kSixCost && cost == 6) || (type == kFourCost && cost == 4));
}

}  // namespace
}  // namespace boardtests
