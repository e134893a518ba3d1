/*
 * Drives the battle's modes by key and by the end-turn call, and checks what the player sees in
 * each: overview, close-up and action phase. The fixture adds the HUD and the range renderer to
 * the battle scene and wires them by hand; each test then starts the battle itself, so it can
 * change settings first. State changes are read after a single step, whereas a whole phase is run
 * until its sequence is idle.
 */
#include "battle/states/StateDefault.h"

#include "battle/AttackRangeRender.h"
#include "battle/BattleUImanager.h"
#include "battle/states/BattleStatesSupport.h"

namespace battletests {
namespace {

class BattleModesTest : public BattleStatesTest {
 protected:
  void SetUp() override {
    BattleStatesTest::SetUp();
    BuildBattle();
    engine::World::BeginBatch();
    ui = engine::GameObject::Create("HUD")->AddComponent<battle::BattleUImanager>();
    ui->EndTurnButton = engine::GameObject::Create("EndTurnButton", &ui->transform());
    ui->EnemyTurnStartUI = engine::GameObject::Create("EnemyTurnStartUI", &ui->transform());
    range = engine::GameObject::Create("AttackRangeRender")->AddComponent<battle::AttackRangeRender>();
    engine::World::EndBatch();
    range->gridManager = grid;
    // All three states share one renderer, so a range shown in one of them can be cleared by the
    // next.
    stateDefault->rangeRender = range;
    display->rangeRender = range;
    stateBattle->rangeRender = range;
    // The banner starts hidden, so seeing it later means that the phase has shown it.
    ui->EnemyTurnStartUI->SetActive(false);
    manager->uiManager = ui;
    stateBattle->battleUImgr = ui;
  }
  void Tap(engine::KeyCode key) {
    engine::Input::TapKey(key);
    Step();
  }
  bool ButtonShown() const { return ui->EndTurnButton->activeSelf(); }
  bool BannerShown() const { return ui->EnemyTurnStartUI->activeSelf(); }

  // A range shown on two cells, as a hovered board card leaves it.
  void ShowRange() {
    range->Show(std::vector<battle::CardGrid*>{grid->GetGrid(1, 1), grid->GetGrid(2, 1)}, 1);
    ASSERT_TRUE(grid->GetGrid(1, 1)->attackRange && grid->GetGrid(1, 1)->attackRange->activeSelf());
  }
  // Searches the whole grid instead of the two cells used by ShowRange, so a marker left on
  // another cell is noticed too. Cells without a marker object count as not shown.
  bool RangeShown() const {
    for (const auto& cell : grid->grids)
      if (cell && cell->attackRange && cell->attackRange->activeSelf()) return true;
    return false;
  }

  battle::BattleUImanager* ui = nullptr;
  battle::AttackRangeRender* range = nullptr;
};

TEST_F(BattleModesTest, ForwardAndBackKeysMoveBetweenTheViewsOnlyWhileNoHandleIsHeld) {
  StartBattle(ConfigWithWaves({battle::BattleConfig::Turn{}}));
  ASSERT_EQ(Current(), stateDefault);
  Tap(engine::KeyCode::W);
  EXPECT_EQ(Current(), display);
  Tap(engine::KeyCode::S);
  EXPECT_EQ(Current(), stateDefault);
  Tap(engine::KeyCode::UpArrow);
  EXPECT_EQ(Current(), display);
  Tap(engine::KeyCode::DownArrow);
  EXPECT_EQ(Current(), stateDefault);

  // A held input handle blocks the view key and also Space, so neither the view nor the turn may
  // change until it is returned under the same name.
  MyInput::Handle("Dialog");
  Tap(engine::KeyCode::W);
  EXPECT_EQ(Current(), stateDefault);
  Tap(engine::KeyCode::Space);
  EXPECT_EQ(Current(), stateDefault);
  MyInput::ReturnHandle("Dialog");
}

TEST_F(BattleModesTest, TheButtonHidesThroughThePhaseAndOnlyItShowsTheEnemyBannerForASecond) {
  StartBattle(ConfigWithWaves({battle::BattleConfig::Turn{}, battle::BattleConfig::Turn{}}));
  ASSERT_TRUE(ButtonShown());
  Tap(engine::KeyCode::Space);
  ASSERT_EQ(Current(), stateBattle);
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(BannerShown()) << "Space shows no banner";
  ASSERT_TRUE(StepUntilSequenceIdle(60.0f));
  EXPECT_TRUE(ButtonShown());

  // Ending the turn by this call enters the phase without a step and shows the banner, which the
  // Space key above did not.
  manager->EndMyTurn();
  ASSERT_EQ(Current(), stateBattle);
  EXPECT_TRUE(BannerShown());
  // Steps slightly past the banner's duration, so it must be gone by now.
  StepSeconds(battle::BattleUImanager::EnemyTurnBannerSeconds + 0.05f);
  EXPECT_FALSE(BannerShown());
  ASSERT_TRUE(StepUntilSequenceIdle(60.0f));
  EXPECT_TRUE(ButtonShown());
}

TEST_F(BattleModesTest, LeavingTheOverviewAndEnteringThePhaseClearTheShownRange) {
  StartBattle(ConfigWithWaves({battle::BattleConfig::Turn{}, battle::BattleConfig::Turn{}}));
  ShowRange();
  Tap(engine::KeyCode::W);
  ASSERT_EQ(Current(), display);
  EXPECT_FALSE(RangeShown()) << "the overview takes its range with it";
  // Shown again from the close-up, because leaving the overview has already cleared the first
  // range; this one must be removed by entering the phase.
  ShowRange();
  Tap(engine::KeyCode::Space);
  ASSERT_EQ(Current(), stateBattle);
  EXPECT_FALSE(RangeShown()) << "no range through the action phase";
  // The renderer must forget its cells as well as hide their markers.
  EXPECT_TRUE(range->buffer.empty());
  ASSERT_TRUE(StepUntilSequenceIdle(60.0f));
}

TEST_F(BattleModesTest, WithViewSwitchingOffEveryReturnToTheOverviewGoesOnToTheCloseUp) {
  // Set before the battle starts, since the first entry into the overview already has to pass on
  // to the close-up.
  Quillmoor::UserSetting::SetViewSwitchEnabled(false);
  StartBattle(ConfigWithWaves({battle::BattleConfig::Turn{}, battle::BattleConfig::Turn{}}));
  EXPECT_EQ(Current(), display) << "from the start";
  Tap(engine::KeyCode::Space);
  ASSERT_EQ(Current(), stateBattle);
  ASSERT_TRUE(StepUntilSequenceIdle(60.0f));
  EXPECT_EQ(Current(), display) << "after the phase";
  // The key does lead to the overview, but the way back is complete within the same step, so only
  // the close-up is seen.
  Tap(engine::KeyCode::S);
  EXPECT_EQ(Current(), display) << "the overview passes straight back";
}

}  // namespace
}  // namespace battletests
