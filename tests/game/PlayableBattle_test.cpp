// The game as `scripts/play` opens it: the tutorial battle in "Main", played
// with scripted mouse and keys on SDL's offscreen driver. It picks a hand card,
// places it on a marked cell and ends the turn, and saves battle-hand.png,
// battle-picked.png and battle-action.png for people to look at. Skipped where
// no GL 3.3 context can be made.
#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "battle/HandManager.h"
#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "battle/states/StateBattle.h"
#include "battle/states/StateDisplay.h"
#include "cards/CardDriver.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "game/OpponentSpeech.h"
#include "framework/input/MyInput.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

namespace {

namespace battle = Game::Scene::Battle;
using engine::App;
using engine::AppConfig;
using engine::Input;

class PlayableBattle : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    if (windowed_) testsupport::CloseOffscreenWindow();
    EngineTest::TearDown();
  }
  bool OpenOffscreenWindow() {
    windowed_ = true;
    return testsupport::OpenOffscreenWindow(1280, 720);
  }
  void Shoot(const std::string& name) {
    engine::RenderPipeline::Render();
    EXPECT_FALSE(engine::Screenshot::Save(name).empty());
  }

 private:
  bool windowed_ = false;
};

TEST_F(PlayableBattle, PickPlaceAndEndTheTurn) {
  if (!OpenOffscreenWindow()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  game::GameBootstrap::RegisterAll();
  game::BattleSceneBuilder::SetBattleName("tutorial");
  ASSERT_TRUE(game::GameBootstrap::Start("Main"));
  StepSeconds(3.0f);
  gametests::ClickThroughBattleStart([this](float seconds) { StepSeconds(seconds); });
  auto* manager = battle::BattleManager::Instance();
  auto* hand = battle::HandManager::Instance();
  ASSERT_TRUE(manager && hand);
  ASSERT_GT(hand->GetCurrentCardCount(), 0);
  Shoot("battle-hand");

  // The cheapest card, so the opening sun covers it.
  Game::Cards::CardDriver* pick = nullptr;
  for (auto* driver : hand->GetCardDrivers())
    if (driver->IsAbleToDisplay()) pick = driver;
  ASSERT_TRUE(pick);
  ClickAt(pick->transform().position());
  StepSeconds(0.6f);
  auto* display = dynamic_cast<battle::StateDisplay*>(manager->GetFSM().GetCurrentState());
  ASSERT_TRUE(display) << "handles held: " << MyInput::HandleList().size()
                       << " current " << typeid(*manager->GetFSM().GetCurrentState()).name();
  EXPECT_EQ(display->target.Get(), pick);
  Shoot("battle-picked");

  battle::CardGrid* cell = battle::GridManager::Instance()->GetGrid(0, 2);
  ClickAt(cell->transform().position());
  StepSeconds(0.8f);
  EXPECT_EQ(cell->GetCardDriver(), pick);
  // The tutorial's opponent has something to say about the first card placed.
  gametests::ClickThroughSpeech([this](float seconds) { StepSeconds(seconds); });

  Input::TapKey(engine::KeyCode::Space);
  Step();
  EXPECT_TRUE(dynamic_cast<battle::StateBattle*>(manager->GetFSM().GetCurrentState()));
  StepSeconds(0.9f);
  Shoot("battle-action");
}

}  // namespace
