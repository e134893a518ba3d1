#include "battle/states/StateDefault.h"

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
    engine::World::EndBatch();
    ui->EnemyTurnStartUI->SetActive(false);
    manager->uiManager = ui;
    stateBattle->battleUImgr = ui;
  }
  void TearDown() override {
    battle::BattleUISettings::ViewSwitchEnabled = nullptr;
    BattleStatesTest::TearDown();
  }
  void Tap(engine::KeyCode key) {
    engine::Input::TapKey(key);
    Step();
  }
  bool ButtonShown() const { return ui->EndTurnButton->activeSelf(); }
  bool BannerShown() const { return ui->EnemyTurnStartUI->activeSelf(); }

  battle::BattleUImanager* ui = nullptr;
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

  manager->EndMyTurn();
  ASSERT_EQ(Current(), stateBattle);
  EXPECT_TRUE(BannerShown());
  StepSeconds(battle::BattleUImanager::EnemyTurnBannerSeconds + 0.05f);
  EXPECT_FALSE(BannerShown());
  ASSERT_TRUE(StepUntilSequenceIdle(60.0f));
  EXPECT_TRUE(ButtonShown());
}

TEST_F(BattleModesTest, WithViewSwitchingOffEveryReturnToTheOverviewGoesOnToTheCloseUp) {
  battle::BattleUISettings::ViewSwitchEnabled = [] { return false; };
  StartBattle(ConfigWithWaves({battle::BattleConfig::Turn{}, battle::BattleConfig::Turn{}}));
  EXPECT_EQ(Current(), display) << "from the start";
  Tap(engine::KeyCode::Space);
  ASSERT_EQ(Current(), stateBattle);
  ASSERT_TRUE(StepUntilSequenceIdle(60.0f));
  EXPECT_EQ(Current(), display) << "after the phase";
  Tap(engine::KeyCode::S);
  EXPECT_EQ(Current(), display) << "the overview passes straight back";
}

}  // namespace
}  // namespace battletests
