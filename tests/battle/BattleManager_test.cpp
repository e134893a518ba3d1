/*
 * Plays turns through the battle manager and checks when a battle is won, what the win pays, when
 * postponed callbacks run and when ending the turn is refused. Results are read from `money`,
 * `ledOn` and `rewards`, which gather entries win after win, so tests that win repeatedly clear
 * the ones they count. Some tests reach the win through a turn end or a dying enemy; others run
 * `OnGameWin` directly to try many settings. The work is spread over frames, so the tests step
 * until the routine or the command sequence has ended before they look.
 */
#include "battle/BattleManager.h"

#include "battle/states/BattleStatesSupport.h"

namespace battletests {
namespace {

using Config = battle::BattleConfig;
using Cls = Game::Cards::CardClass;

class BattleManagerTest : public BattleStatesTest {
 protected:
  void SetUp() override {
    BattleStatesTest::SetUp();
    BuildBattle();
  }
  std::vector<Cls> ClassesOf(const battle::CardConfigList& group) {
    std::vector<Cls> classes;
    for (const auto& config : group) classes.push_back(config->CardClass);
    return classes;
  }
  static bool Contains(const std::vector<std::string>& names, const std::string& wanted) {
    return std::find(names.begin(), names.end(), wanted) != names.end();
  }
};

TEST_F(BattleManagerTest, TheLastWaveEntersWithoutAWinAndItsDeathWinsWithMoneyAndTwoRewardGroups) {
  StartBattle(ConfigWithWaves({Config::Turn{{{2, CardType::NormalZombie}}}}),
              {CardType::PeaShooter, CardType::PeaShooter, CardType::PeaShooter});
  ASSERT_EQ(hand->GetCurrentCardCount(), 0) << "the opening hand is the scene's business";

  engine::Input::TapKey(engine::KeyCode::Space);
  Step();
  ASSERT_EQ(Current(), stateBattle);
  // The sound is short: listened for in every frame of the phase.
  bool tapped = false;
  auto sequence = Quillmoor::Cmd::CmdSequenceManager::GlobalSequence();
  const double until = engine::Time::time + 30.0;
  // The 30-second cap ends the loop if the sequence never drains; the idle check below then fails
  // the test instead of letting it hang. Looking after each step catches a clip that starts and
  // ends in the middle of the phase.
  while (sequence->QueuedCount() + sequence->ExecutingCount() > 0 && engine::Time::time < until) {
    Step();
    tapped = tapped || Contains(PlayingClips(), "thud");
  }
  ASSERT_TRUE(StepUntilSequenceIdle(60.0f));

  CardDriver* x = At(4, 2);
  ASSERT_NE(x, nullptr);
  EXPECT_TRUE(x->GetCard()->cardData->IsEnemy);
  EXPECT_TRUE(tapped) << "it lands with the \"tap\" sound";
  EXPECT_FALSE(manager->_progressMgr->IsCurrentGameWin) << "the wave is on the lawn before the win test";
  EXPECT_TRUE(ledOn.empty());
  EXPECT_EQ(hand->GetCurrentCardCount(), 1) << "the turn's draw";

  // No turn is ended after this hit: the death alone must lead to the win once the queued commands
  // have run.
  x->Hurt(1000);
  ASSERT_TRUE(StepUntilSequenceIdle(60.0f));
  EXPECT_TRUE(manager->_progressMgr->IsCurrentGameWin);
  ASSERT_EQ(money.size(), 1u);
  EXPECT_GE(money[0], 15);
  EXPECT_LE(money[0], 24);
  ASSERT_EQ(ledOn, (std::vector<battle::BattleType>{battle::BattleType::Normal}));
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(ClassesOf(rewards[0]), (std::vector<Cls>{Cls::Creature, Cls::Creature}));
  EXPECT_EQ(ClassesOf(rewards[1]), (std::vector<Cls>{Cls::Skill, Cls::Skill}));
}

// With no waves nothing is left to beat, so the first turn end already wins. The win also stops
// the turn's draw: both cards stay in the draw pile and the hand stays empty.
TEST_F(BattleManagerTest, WithoutWavesTheFirstTurnEndWinsAndDrawsNothing) {
  StartBattle(ConfigWithWaves({}), {CardType::PeaShooter, CardType::PeaShooter});
  EndTurn();
  EXPECT_TRUE(manager->_progressMgr->IsCurrentGameWin);
  EXPECT_EQ(ledOn.size(), 1u);
  EXPECT_EQ(hand->GetCurrentCardCount(), 0);
  EXPECT_EQ(deck->drawPile->CardsCount(), 2);
}

// The win's pay and groups for each kind of battle and each picker answer.
TEST_F(BattleManagerTest, TheWinPaysByBattleTypeAndAMissingConfigurationCountsAsNormal) {
  struct Row {
    const char* name;
    bool hasConfig;
    battle::BattleType type;
    bool pickerHasPool;
    int minMoney, maxMoney;
    battle::BattleType ledOnAs;
    size_t groupSize;
  };
  const std::vector<Row> rows = {
      {"no configuration", false, battle::BattleType::Normal, true, 15, 24, battle::BattleType::Normal, 2},
      {"normal", true, battle::BattleType::Normal, true, 15, 24, battle::BattleType::Normal, 2},
      {"elite", true, battle::BattleType::Elite, true, 30, 39, battle::BattleType::Elite, 2},
      {"picker without a pool", true, battle::BattleType::Normal, false, 15, 24, battle::BattleType::Normal, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The pay varies within its range, so a single pass could land inside it by luck; twenty
    // passes test the bounds better.
    for (int i = 0; i < 20; ++i) {
      money.clear();
      ledOn.clear();
      rewards.clear();
      if (row.hasConfig) {
        auto config = ConfigWithWaves({});
        config->battleType = row.type;
        manager->battleConfig = config;
      } else {
        manager->battleConfig.reset();
      }
      // The replaced picker is not put back, so this row has to come last: a row after it would
      // get empty groups as well.
      if (!row.pickerHasPool)
        run.randomCards = [](Game::Cards::CardAccess, int) -> std::optional<battle::CardConfigList> {
          return std::nullopt;
        };
      ASSERT_TRUE(StepUntilDone(Run(manager->OnGameWin(nullptr))));
      ASSERT_EQ(money.size(), 1u);
      EXPECT_GE(money[0], row.minMoney);
      EXPECT_LE(money[0], row.maxMoney);
      ASSERT_EQ(ledOn, (std::vector<battle::BattleType>{row.ledOnAs}));
      ASSERT_EQ(rewards.size(), 2u) << "a group that comes back as none is still a group";
      EXPECT_EQ(rewards[0].size(), row.groupSize);
      EXPECT_EQ(rewards[1].size(), row.groupSize);
    }
  }
}

TEST_F(BattleManagerTest, TheRewardOptionBonusNeverLeavesFewerThanOneCard) {
  // Two cards are the base: 2 + 0 = 2, 2 + 1 = 3, and 2 - 5 = -3 is raised to 1. Both groups get
  // the same size.
  for (auto [bonus, expected] : std::vector<std::pair<int, size_t>>{{0, 2}, {1, 3}, {-5, 1}}) {
    SCOPED_TRACE(bonus);
    Game::ITEM::GameGloabalState::CardRewardOptionBonus = bonus;
    rewards.clear();
    ASSERT_TRUE(StepUntilDone(Run(manager->OnGameWin(nullptr))));
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].size(), expected);
    EXPECT_EQ(rewards[1].size(), expected);
  }
}

TEST_F(BattleManagerTest, TheNextTurnListRunsOnceInOrderAndWhatIsAddedAfterItWaitsAnotherTurn) {
  StartBattle(ConfigWithWaves({Config::Turn{}, Config::Turn{}, Config::Turn{}}));
  std::vector<std::string> ran;
  manager->TodoInTheNextTurnOfStart.push_back([&] { ran.push_back("first"); });
  manager->TodoInTheNextTurnOfStart.push_back([&] {
    ran.push_back("second");
    manager->TodoInTheNextTurnOfStart.push_back([&] { ran.push_back("added while running"); });
  });
  // After the list's own listener: added during this turn's end, run at the next.
  bool once = false;
  Quillmoor::Event::EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>(
      [&](EventDefine_Game::OnBattleEndCoroutine*) -> engine::Routine {
        // Queued at the first turn end only. Without the flag the second end would queue another
        // one and the third would run it, giving five entries instead of four.
        if (!once) manager->TodoInTheNextTurnOfStart.push_back([&] { ran.push_back("added after"); });
        once = true;
        co_return;
      },
      -5);
  EndTurn();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  // The callback queued by "second" was pushed before the listener's, so it also runs first here.
  EndTurn();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "added while running", "added after"}));
  EndTurn();
  EXPECT_EQ(ran.size(), 4u) << "each callback runs once";
}

TEST_F(BattleManagerTest, SpaceAndTheButtonAreBothRefusedWhileAHandleIsHeld) {
  StartBattle(ConfigWithWaves({Config::Turn{}, Config::Turn{}}));
  MyInput::Handle("Dialog");
  engine::Input::TapKey(engine::KeyCode::Space);
  // A frame is stepped after each refused attempt, so a state change that came a frame late would
  // be caught too.
  Step();
  manager->EndMyTurn();
  Step();
  EXPECT_EQ(Current(), stateDefault);
  MyInput::ReturnHandle("Dialog");
  // With the handle returned, the state changes inside the call, before a frame is stepped; the
  // battle phase then runs its commands and falls back to `stateDefault`.
  manager->EndMyTurn();
  EXPECT_EQ(Current(), stateBattle);
  ASSERT_TRUE(StepUntilSequenceIdle(60.0f));
  EXPECT_EQ(Current(), stateDefault);
}

}  // namespace
}  // namespace battletests
