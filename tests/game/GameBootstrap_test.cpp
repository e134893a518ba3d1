/*
 * Starts the game through GameBootstrap into the "Menu" scene before each case, then checks what
 * the start leaves in place and what a load with transition resets on the way to "Main". The
 * second case first dirties shared static state (input handles, a waiting event key, the time
 * scale), so that the reset has something to undo.
 */
#include "game/GameBootstrap.h"

#include <gtest/gtest.h>

#include "engine/Scenes.h"
#include "engine/Time.h"
#include "framework/GameManager.h"
#include "framework/GameSceneManager.h"
#include "framework/cmd/CmdEventCenter.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/input/MyInput.h"
#include "support/EngineFixture.h"
#include "ui/TransitionUIMgr.h"

namespace {

class GameBootstrapTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::GameBootstrap::RegisterAll();
    ASSERT_TRUE(game::GameBootstrap::Start("Menu"));
  }
};

TEST_F(GameBootstrapTest, StartsInTheMenuWithTheFrameworkInPlace) {
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Menu");
  EXPECT_NE(Quillmoor::GameManager::Instance(), nullptr);
  EXPECT_NE(Quillmoor::Cmd::CmdSequenceManager::Instance(), nullptr);
  EXPECT_EQ(engine::Time::targetFrameRate, 120);
  EXPECT_TRUE(MyInput::HandleList().empty());
}

TEST_F(GameBootstrapTest, LoadWithTransitionReachesMainWithEverythingReset) {
  Step();
  MyInput::Handle("UI");
  Quillmoor::Cmd::CmdEventCenter::Wait("DialogOver", [] {});
  engine::Time::timeScale = 2.0f;
  Quillmoor::GameSceneManager::LoadScene("Main", true);
  EXPECT_TRUE(Game::UI::TransitionUIMgr::Instance()->IsTransitioning());
  // One second in, the scene is swapped and the state reset; the transition itself gets three more
  // seconds to end.
  StepSeconds(1.0f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Main");
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_TRUE(MyInput::HandleList().empty());
  EXPECT_EQ(MyInput::CurrentHandleName, "");
  EXPECT_EQ(Quillmoor::Cmd::CmdEventCenter::KeyCount(), 0u);
  StepSeconds(3.0f);
  // A null Instance() short-circuits to false, so a manager that is already gone also counts as
  // finished.
  EXPECT_FALSE(Game::UI::TransitionUIMgr::Instance() && Game::UI::TransitionUIMgr::Instance()->IsTransitioning());
}

}  // namespace
