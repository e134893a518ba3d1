#include "battle/states/StateBattle.h"

#include "battle/states/BattleStatesSupport.h"
#include "support/LogCapture.h"

namespace battletests {
namespace {

using BattleStart = EventDefine_Game::OnBattleStartCoroutine;
using BattleEnd = EventDefine_Game::OnBattleEndCoroutine;
using Quillmoor::Event::EventMgrCoroutine;
using Log = std::vector<std::string>;

class ActionPhaseTest : public BattleStatesTest {
 protected:
  void SetUp() override {
    BattleStatesTest::SetUp();
    BuildBattle();
    // An enemy wave far off keeps the battle from being won while the board acts.
    StartBattle(ConfigWithWaves({}));
  }

  // Friendly A (1,0), B (3,0), slow S (2,1), quick Q (0,2); enemies E2 (2,0), E1 (4,0), E3 (3,1).
  void PlaceTheBoard() {
    Place("A", CardType::PeaShooter, 1, 0, false);
    Place("B", CardType::PeaShooter, 3, 0, false);
    Place("S", CardType::PeaShooter, 2, 1, false, {"SlowAttack"});
    Place("Q", CardType::PeaShooter, 0, 2, false, {"QuickAttack"});
    Place("E2", CardType::NormalZombie, 2, 0, true);
    Place("E1", CardType::NormalZombie, 4, 0, true);
    Place("E3", CardType::NormalZombie, 3, 1, true);
    Step();
  }
  // Clears the log first, so each call returns the acts of one phase only and can be repeated on
  // the same board.
  Log Phase() {
    ActSkill::log.clear();
    EndTurn();
    return ActSkill::log;
  }
};

TEST_F(ActionPhaseTest, QuickFriendsThenEnemiesThenFriendsThenSlowOnesAndTheFirstTurnRepeatOnlyOnTurnZero) {
  struct Row {
    bool extraAction;
    Log turn0;
    Log turn1;
  };
  // Both sides go column by column, but enemies from low rows to high and friends from high to
  // low. In column 0 that gives E2 (row 2), E1 (row 4) and later B (row 3), A (row 1); E3 follows
  // E1 because it stands in column 1.
  const Log order = {"Q", "E2", "E1", "E3", "B", "A", "S"};
  Log repeated = order;
  // The extra round belongs to friends alone and puts the quick card last, so turn zero logs 7 + 4
  // = 11 acts.
  for (const char* again : {"B", "A", "S", "Q"}) repeated.push_back(again);
  const std::vector<Row> rows = {{false, order, order}, {true, repeated, order}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.extraAction ? "first-turn extra action on" : "off");
    // Every row needs a fresh battle, because the turn count must start at zero again.
    TearDown();
    SetUp();
    Game::ITEM::GameGloabalState::FriendlyCardFirstTurnExtraActionEnabled = row.extraAction;
    PlaceTheBoard();
    ASSERT_EQ(battle::GameBattleState::CurrentBattleTurnCount, 0);
    EXPECT_EQ(Phase(), row.turn0);
    ASSERT_EQ(battle::GameBattleState::CurrentBattleTurnCount, 1);
    EXPECT_EQ(Phase(), row.turn1);
    EXPECT_EQ(Current(), stateDefault) << "the last command returns to the overview";
    EXPECT_TRUE(MyInput::IsEnabled()) << "the phase's input handle is given back";
  }
}

TEST_F(ActionPhaseTest, ACardKilledBeforeItsCommandDoesNotActAndTheOthersStillDo) {
  PlaceTheBoard();
  CardDriver* b = At(3, 0);
  ActSkill::onAct = [b](CardDriver* acting) {
    // E2 acts ahead of B, so B is dead by the time its own command comes up.
    if (ActSkill::labels[acting] == "E2") b->Hurt(1000);
  };
  EXPECT_EQ(Phase(), (Log{"Q", "E2", "E1", "E3", "A", "S"}));
}

TEST_F(ActionPhaseTest, TheTagsReorderFriendlyCardsOnlyAndACardWithBothActsTwice) {
  Place("F", CardType::PeaShooter, 0, 0, false, {"QuickAttack", "SlowAttack"});
  Place("EQ", CardType::NormalZombie, 4, 1, true, {"QuickAttack"});
  Place("ES", CardType::NormalZombie, 3, 1, true, {"SlowAttack"});
  Place("P", CardType::PeaShooter, 1, 2, false);
  Step();
  // F acts in the quick and the slow group but not in the normal one between them. Enemy tags
  // change nothing: ES (row 3) still precedes EQ (row 4).
  EXPECT_EQ(Phase(), (Log{"F", "ES", "EQ", "P", "F"}));
}

// A skill of higher priority runs first; what it does ends that card's turn only.
TEST_F(ActionPhaseTest, ABreakOrAFailingSkillEndsOnlyThatCardsTurn) {
  struct Row {
    const char* skill;
    Log acted;
    int errors;
  };
  // Break stops B before its act is logged and reports no error. Throw leaves one error, but B's
  // lower-priority act still runs, so B stays in the log.
  const std::vector<Row> rows = {{"Break", {"A"}, 0}, {"Throw", {"B", "A"}, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.skill);
    TearDown();
    SetUp();
    Place("A", CardType::PeaShooter, 1, 0, false);
    CardDriver* b = Place("B", CardType::PeaShooter, 3, 0, false, {row.skill});
    Step();
    // Created after the cards are placed, so only errors logged from here on are counted.
    testsupport::LogCapture logs;
    EXPECT_EQ(Phase(), row.acted);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), row.errors);
    EXPECT_EQ(Current(), stateDefault) << "the phase still ends";
    EXPECT_FALSE(b->IsDead());
  }
}

TEST_F(ActionPhaseTest, ACardRemovedDuringItsOwnTurnEndsItsCommandAndThePhaseGoesOn) {
  PlaceTheBoard();
  ActSkill::onAct = [](CardDriver* acting) {
    // The label is logged before the hook runs, which is why E1 still appears in the expected
    // order although it destroys itself.
    if (ActSkill::labels[acting] == "E1") engine::Destroy(acting->gameObject());
  };
  EXPECT_EQ(Phase(), (Log{"Q", "E2", "E1", "E3", "B", "A", "S"}));
  EXPECT_EQ(Current(), stateDefault);
  EXPECT_EQ(At(4, 0), nullptr);
}

TEST_F(ActionPhaseTest, ACardPlacedDuringThePhaseWaitsForTheNextOne) {
  PlaceTheBoard();
  bool placed = false;
  ActSkill::onAct = [&](CardDriver*) {
    // The hook runs for every acting card; the flag limits the placement to the first one, Q.
    if (placed) return;
    placed = true;
    Place("N", CardType::PeaShooter, 0, 4, false);
  };
  EXPECT_EQ(Phase(), (Log{"Q", "E2", "E1", "E3", "B", "A", "S"}));
  ActSkill::onAct = nullptr;
  // N stands in column 4, so it comes after the friends of column 0 and before the slow group.
  EXPECT_EQ(Phase(), (Log{"Q", "E2", "E1", "E3", "B", "A", "N", "S"}));
}

TEST_F(ActionPhaseTest, AnEmptyGridStillRunsTheStartEventThePauseAndTheEndEventOnce) {
  std::vector<double> starts, ends;
  EventMgrCoroutine::AddListener<BattleStart>(
      [&](BattleStart*) -> engine::Routine {
        starts.push_back(engine::Time::time);
        co_return;
      },
      1000);
  EventMgrCoroutine::AddListener<BattleEnd>(
      [&](BattleEnd*) -> engine::Routine {
        ends.push_back(engine::Time::time);
        co_return;
      },
      1000);
  EndTurn();
  ASSERT_EQ(starts.size(), 1u);
  ASSERT_EQ(ends.size(), 1u);
  // Without cards nothing but the fixed pause lies between the two events; three frames of
  // tolerance cover the stepping.
  EXPECT_NEAR(ends[0] - starts[0], battle::StateBattle::PauseBeforeCards, 3 * kFrame);
  EXPECT_TRUE(ActSkill::log.empty());
}

TEST_F(ActionPhaseTest, TheBattleTimeScaleHoldsThroughThePhaseAndIsNeverBelowAHundredth) {
  battle::StateBattle::SetBattleTimeScale(0.0f);
  EXPECT_FLOAT_EQ(battle::StateBattle::BattleTimeScale, 0.01f);
  battle::StateBattle::SetBattleTimeScale(2.0f);
  // EndTurn would run the phase to its end, but the time scale has to be read while it is still
  // going.
  engine::Input::TapKey(engine::KeyCode::Space);
  Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 2.0f);
  ASSERT_TRUE(StepUntilSequenceIdle(60.0f));
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
}  // namespace battletests
