/*
 * Checks that a loss is announced through an awaited event and that the panel decides when the
 * awaiting code goes on. Two tests build the panel, step once, then let a coroutine on a separate
 * host await the OnGameLose trigger; its flag turns true only when the hold is over. The last test
 * triggers nothing and looks at the listener count instead.
 */
#include "ui/display/DeathPanel.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/camera/MainCameraMgr.h"
#include "framework/camera/PostProcessVolume.h"
#include "framework/event/EventMgrCoroutine.h"
#include "support/EngineFixture.h"

namespace {

using Game::UI::DeathPanel;

class DeathPanelTest : public testsupport::EngineTest {};

TEST_F(DeathPanelTest, TheLossHoldsTheScreenForFourSecondsUnderTheLossLook) {
  auto* camera = engine::GameObject::Create("MainCameraMgr")->AddComponent<Game::MainCameraMgr>();
  Game::PostProcessVolume* lose = camera->AddLose();
  engine::GameObject* root = engine::GameObject::Create("Root");
  DeathPanel* panel = DeathPanel::Build(*root);
  Step();
  ASSERT_FALSE(panel->main->activeSelf());

  bool ended = false;
  auto* host = engine::GameObject::Create("Host")->AddComponent<engine::Behaviour>();
  // The flag is passed as a parameter, not captured: the closure is a temporary that is gone after
  // this statement, while the coroutine goes on using its reference.
  host->StartCoroutine([](bool& done) -> engine::Routine {
    co_await Quillmoor::Event::EventMgrCoroutine::Trigger<EventDefine_Game::OnGameLose>();
    done = true;
  }(ended));
  EXPECT_TRUE(panel->main->activeSelf());
  // The steps add up: 1.1 s, then 3.8 s with the loss still held, then 4.1 s with it released.
  StepSeconds(1.1f);
  EXPECT_NEAR(lose->Strength(), 1.0f, 1e-3) << "the loss look is in force after 1 s";
  StepSeconds(2.7f);
  EXPECT_FALSE(ended) << "still held at 3.8 s";
  StepSeconds(0.3f);
  EXPECT_TRUE(ended) << "released after 4 s";
}

TEST_F(DeathPanelTest, TheHoldIsFourRealSecondsWhateverTheBattleSpeed) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  DeathPanel::Build(*root);
  Step();
  // At this scale four scaled seconds would last 400 real ones, so a hold that followed timeScale
  // would still be running after 4.1 s.
  engine::Time::timeScale = 0.01f;
  bool ended = false;
  auto* host = engine::GameObject::Create("Host")->AddComponent<engine::Behaviour>();
  host->StartCoroutine([](bool& done) -> engine::Routine {
    co_await Quillmoor::Event::EventMgrCoroutine::Trigger<EventDefine_Game::OnGameLose>();
    done = true;
  }(ended));
  StepSeconds(4.1f);
  EXPECT_TRUE(ended);
}

TEST_F(DeathPanelTest, ADisabledPanelDoesNotHoldTheLoss) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  DeathPanel* panel = DeathPanel::Build(*root);
  Step();
  panel->gameObject()->SetActive(false);
  EXPECT_EQ(Quillmoor::Event::EventMgrCoroutine::ListenerCount(), 0u);
}

}  // namespace
