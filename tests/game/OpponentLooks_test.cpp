// The opponent in the game's own battle: it comes on stage at the far side of
// the table and greets the player in the speech box before the battle starts,
// the board deaf to clicks until the greeting has been clicked away; the
// greeting is drawn offscreen and saved as look-opponent-speaks.png. The
// pictures are skipped where no GL 3.3 context can be made.
#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "battle/HandManager.h"
#include "engine/GameObject.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "events/dialogue/OpponentAI.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "game/OpponentSpeech.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"
#include "ui/DialogUI.h"
#include "engine/ui/Text.h"

namespace {

namespace battle = Game::Scene::Battle;
using Game::Dialog::OpponentAI;

class OpponentInBattle : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    if (windowed_) testsupport::CloseOffscreenWindow();
    EngineTest::TearDown();
  }
  bool OpenWindow() {
    windowed_ = true;
    return testsupport::OpenOffscreenWindow(1280, 720);
  }
  void Start() {
    game::GameBootstrap::RegisterAll();
    game::BattleSceneBuilder::SetBattleName("tutorial");
    ASSERT_TRUE(game::GameBootstrap::Start("Main"));
  }
  // Steps until the speech box shows something, for at most `seconds`.
  std::string StepUntilSpoken(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      auto* box = Game::UI::DialogUI::Instance();
      if (box && box->mainObject && box->mainObject->activeSelf() && box->text && !box->text->text().empty())
        return box->text->text();
      Step();
    }
    return "";
  }

 private:
  bool windowed_ = false;
};

TEST_F(OpponentInBattle, GreetsBeforeTheBattleStartsAndTheBoardWaitsForTheClicks) {
  Start();
  const std::string greeting = StepUntilSpoken(4.0f);
  EXPECT_FALSE(greeting.empty()) << "the tutorial's opponent greets";
  auto* opponent = OpponentAI::Instance();
  ASSERT_TRUE(opponent && opponent->view);
  EXPECT_TRUE(opponent->view->activeInHierarchy());
  EXPECT_TRUE(gametests::SpeechWaits()) << "the board hears no click while the opponent speaks";
  EXPECT_EQ(opponent->_camera->priority, OpponentAI::FocusPriority) << "the greeting is spoken in close-up";
  gametests::ClickThroughSpeech([this](float seconds) { StepSeconds(seconds); });
  EXPECT_FALSE(gametests::SpeechWaits());
  EXPECT_EQ(opponent->_camera->priority, 0);
}

TEST_F(OpponentInBattle, LooksAcrossTheTableAndSpeaksInTheBox) {
  if (!OpenWindow()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  Start();
  ASSERT_FALSE(StepUntilSpoken(4.0f).empty());
  StepSeconds(0.6f);
  engine::RenderPipeline::Render();
  EXPECT_FALSE(engine::Screenshot::Save("look-opponent-speaks").empty());
  gametests::ClickThroughSpeech([this](float seconds) { StepSeconds(seconds); });
  StepSeconds(1.5f);
  gametests::ClickThroughSpeech([this](float seconds) { StepSeconds(seconds); });
  StepSeconds(1.0f);
  engine::RenderPipeline::Render();
  EXPECT_FALSE(engine::Screenshot::Save("look-opponent-board").empty());
}

}  // namespace
