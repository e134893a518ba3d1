/*
 * Runs scene loads through GameSceneManager and checks what survives them and what they reset. The
 * fixture registers two scenes that differ only in the time scale of their GameManager and starts
 * in Menu, so a leaked or wrongly replaced value can be seen. Loads asked for without a transition
 * need a Step before the new scene is active, while the resets happen inside the LoadScene call.
 * The last test covers the camera setting and its listeners.
 */
#include "framework/GameSceneManager.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ResetList.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "framework/GameManager.h"
#include "framework/ISceneTransition.h"
#include "framework/SceneResetOrder.h"
#include "framework/Service.h"
#include "framework/UserSetting.h"
#include "framework/cmd/CmdEventCenter.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "support/EngineFixture.h"

using namespace Quillmoor;

namespace {

// Two scenes, each with the game manager and the command host, as the game's are.
void BuildScene(float timeScale) {
  // Both scenes create their own manager, so after the first load a second one meets the instance
  // that is already there.
  auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  manager->TimeScale = timeScale;
  engine::GameObject::Create("CmdSequenceManager")->AddComponent<Cmd::CmdSequenceManager>();
}

// A transition that stays running until the test ends it.
class HeldTransition : public ISceneTransition {
 public:
  bool running = false;
  int requests = 0;
  std::function<void()> pending;
  bool IsTransitioning() const override { return running; }
  void FadeTransition(std::function<void()> todo, float) override {
    ++requests;
    // A request made while one is running is counted, but its callback is dropped. The caller has
    // to ask again later for its load to happen.
    if (running) return;
    running = true;
    pending = std::move(todo);
  }
  void Cover() {
    // The callback is taken out before it runs, so a second Cover does nothing and a callback that
    // asks for another fade can't have its request wiped.
    if (pending) std::exchange(pending, nullptr)();
  }
  // Covering and finishing are separate steps: the scene can change while the transition still
  // counts as running.
  void Finish() { running = false; }
};

class GameSceneManagerTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneManager::RegisterScene("Menu", [] { BuildScene(1.0f); });
    engine::SceneManager::RegisterScene("Main", [] { BuildScene(0.5f); });
    engine::SceneManager::LoadSceneNow("Menu");
  }
};

TEST_F(GameSceneManagerTest, SecondGameManagerDestroysItselfAndKeepsTheFirstTimeScale) {
  GameManager* first = GameManager::Instance();
  ASSERT_NE(first, nullptr);
  GameSceneManager::LoadScene("Main", false);
  Step();
  Step();
  EXPECT_EQ(GameManager::Instance(), first);
  EXPECT_EQ(engine::FindObjectsOfType<GameManager>().size(), 1u);
  // Menu's manager set 1.0 and Main's copy carries 0.5. Reading 1.0 shows that the copy went away
  // without applying its own value.
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(GameSceneManagerTest, DelayPendingAcrossASceneLoadStillRunsOnTime) {
  bool ran = false;
  const double calledAt = engine::Time::time;
  double ranAt = -1;
  // The wait belongs to the manager that outlives the load, so changing the scene neither cancels
  // nor restarts it.
  GameManager::Instance()->Delay(2.0f, [&] {
    ran = true;
    ranAt = engine::Time::time;
  });
  GameSceneManager::LoadScene("Main", false);
  StepSeconds(2.5f);
  EXPECT_TRUE(ran);
  // Two frames of slack, because the callback can only run on a frame boundary.
  EXPECT_NEAR(ranAt - calledAt, 2.0, 2 * kFrame);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Main");
}

TEST_F(GameSceneManagerTest, EveryLoadResetsTimeScaleCommandsAndWaits) {
  int hooksRun = 0;
  engine::ResetList::Entry battleCounters(engine::ResetList::Scope::Scene,
                                          SceneResetOrder::BattleCountersAndInputHandles, [&] { ++hooksRun; });
  engine::ResetList::Entry itemFlags(engine::ResetList::Scope::Scene, SceneResetOrder::ItemFlags, [&] { ++hooksRun; });
  engine::Time::timeScale = 3.0f;
  Cmd::CmdEventCenter::Wait("CardOptionOver", [] {});
  auto sequence = Cmd::CmdSequenceManager::GetSequence();
  sequence->AppendCmd([] {}, 0.0f, false);
  GameSceneManager::LoadScene("Main", false);
  // No Step comes between the load and these checks, so the resets must be done by the time
  // LoadScene returns, not when the new scene appears.
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_EQ(Cmd::CmdEventCenter::KeyCount(), 0u);
  EXPECT_EQ(sequence->QueuedCount(), 0u);
  EXPECT_EQ(hooksRun, 2);
}

TEST_F(GameSceneManagerTest, LoadDuringARunningTransitionWaitsAndIsNotLost) {
  HeldTransition transition;
  ScopedService<ISceneTransition> installed(&transition);
  GameSceneManager::LoadScene("Main", true);
  EXPECT_EQ(transition.requests, 1);
  int resets = 0;
  // Registered after the first LoadScene has done its resets, so the counter only sees those of
  // the second load.
  engine::ResetList::Entry itemFlags(engine::ResetList::Scope::Scene, SceneResetOrder::ItemFlags, [&] { ++resets; });
  GameSceneManager::LoadScene("Menu", true);  // the first transition still runs
  EXPECT_EQ(resets, 0) << "no reset without its load";
  transition.Cover();
  Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Main");
  transition.Finish();
  // The waiting load is taken up in the frames after the transition ends. Only then do its resets
  // run, which makes the count 1.
  StepFrames(2);
  EXPECT_EQ(resets, 1);
  // This runs the callback of the second request, which HeldTransition accepted once running was
  // false again.
  transition.Cover();
  Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Menu");
}

TEST_F(GameSceneManagerTest, ReloadLoadsTheActiveSceneAgain) {
  // An object made by hand is not part of Menu's builder, so its absence afterwards proves that
  // the scene was really rebuilt.
  engine::GameObject::Create("scratch");
  GameSceneManager::ReloadCurrentScene(false);
  Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Menu");
  EXPECT_EQ(engine::GameObject::Find("scratch"), nullptr);
}

TEST(UserSetting, SettingCameraFixedRaisesTheEventEveryTime) {
  int raised = 0;
  int id = UserSetting::AddCameraFixedChangeListener([&](bool value) { raised += value ? 1 : 0; });
  UserSetting::SetIsCameraFixed(true);
  // The value is already true here, yet the listener is called again: the setter doesn't compare
  // old and new.
  UserSetting::SetIsCameraFixed(true);
  UserSetting::RemoveCameraFixedChangeListener(id);
  EXPECT_EQ(raised, 2);
  EXPECT_TRUE(UserSetting::IsCameraFixed());
  // The setting is static and outlives the test, so it is put back to false. The listener is
  // already removed and doesn't see this change.
  UserSetting::SetIsCameraFixed(false);
}

}  // namespace
