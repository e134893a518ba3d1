// The covering transition on the manual clock: the cover's "_Size" rises to 40
// over 0.8·m s, the action runs once the screen is covered, the cover holds m s
// and opens over m s; a request made meanwhile runs after it, never dropped; the
// first transition survives scene loads and a scene load resets the old scene's
// state only under the cover.
#include "ui/TransitionUIMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ResetList.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "framework/GameManager.h"
#include "framework/GameSceneManager.h"
#include "framework/ISceneTransition.h"
#include "framework/SceneResetOrder.h"
#include "framework/Service.h"
#include "support/EngineFixture.h"

namespace {

using Game::UI::TransitionUIMgr;

void AddSceneObjects() {
  engine::GameObject::Create("GameManager")->AddComponent<Quillmoor::GameManager>();
  engine::GameObject::Create("TransitionUI")->AddComponent<TransitionUIMgr>();
}

class TransitionUIMgrTest : public testsupport::EngineTest {
 protected:
  static constexpr float kTick = 0.01f;
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneManager::RegisterScene("First", [] { AddSceneObjects(); });
    engine::SceneManager::RegisterScene("Second", [] { AddSceneObjects(); });
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("First"));
    transition = TransitionUIMgr::Instance();
    ASSERT_TRUE(transition);
  }
  // Steps until `seconds` of game time have passed since `start`.
  void StepTo(double start, float seconds) {
    while (engine::Time::time < start + seconds - 1e-6) Step(kTick);
  }
  float MaterialSize() const { return transition->blackScreenImageMat->GetFloat(TransitionUIMgr::SizeProperty); }

  TransitionUIMgr* transition = nullptr;
};

TEST_F(TransitionUIMgrTest, CoversRunsTheActionHoldsAndOpensOnTime) {
  for (float m : {1.0f, 0.5f}) {
    SCOPED_TRACE(m);
    const double start = engine::Time::time;
    // Up to three frames of the cover's motion: each stage may start a frame late.
    const float slack = TransitionUIMgr::kCoverSize * 3 * kTick / m;
    double ranAt = -1.0;
    transition->FadeTransition([&] { ranAt = engine::Time::time - start; }, m);
    EXPECT_TRUE(transition->IsTransitioning());
    StepTo(start, 0.4f * m);
    EXPECT_NEAR(transition->CoverSize(), 20.0f, slack) << "half covered half-way through the cover";
    EXPECT_NEAR(MaterialSize(), transition->CoverSize(), 1e-4f);
    EXPECT_TRUE(transition->coverLayer->activeSelf());
    EXPECT_LT(ranAt, 0.0) << "the action waits for the full cover";
    StepTo(start, 0.8f * m + kTick);
    EXPECT_NEAR(ranAt, 0.8 * m, 2 * kTick);
    EXPECT_FLOAT_EQ(transition->CoverSize(), TransitionUIMgr::kCoverSize);
    StepTo(start, 1.8f * m - kTick);
    EXPECT_FLOAT_EQ(transition->CoverSize(), TransitionUIMgr::kCoverSize) << "held for m seconds";
    StepTo(start, 2.3f * m);
    EXPECT_NEAR(transition->CoverSize(), 20.0f, slack);
    EXPECT_TRUE(transition->IsTransitioning());
    // Each stage may start a frame after the one before ended.
    StepTo(start, 2.8f * m + 4 * kTick);
    EXPECT_FALSE(transition->IsTransitioning());
    EXPECT_EQ(transition->CoverSize(), 0.0f);
    EXPECT_FALSE(transition->coverLayer->activeSelf()) << "nothing drawn while the screen is open";
  }
}

TEST_F(TransitionUIMgrTest, ARequestDuringATransitionRunsAfterIt) {
  const double start = engine::Time::time;
  std::vector<std::pair<std::string, double>> ran;
  transition->FadeTransition([&] { ran.emplace_back("first", engine::Time::time - start); }, 1.0f);
  StepTo(start, 0.5f);
  transition->FadeTransition([&] { ran.emplace_back("second", engine::Time::time - start); }, 1.0f);
  EXPECT_EQ(transition->QueuedCount(), 1u);
  StepTo(start, 6.0f);
  ASSERT_EQ(ran.size(), 2u);
  EXPECT_EQ(ran[0].first, "first");
  EXPECT_EQ(ran[1].first, "second");
  // The second covers once the first has opened: 2.8 s, then its own 0.8 s
  // (each stage may start a frame after the one before ended).
  EXPECT_NEAR(ran[1].second, 3.6, 5 * kTick);
  EXPECT_FALSE(transition->IsTransitioning());
}

TEST_F(TransitionUIMgrTest, TheFirstLivesThroughLoadsAndASecondLoadRunsAfterTheFirst) {
  int resets = 0;
  engine::ResetList::Entry itemFlags(engine::ResetList::Scope::Scene, Quillmoor::SceneResetOrder::ItemFlags,
                                     [&] { ++resets; });
  const double start = engine::Time::time;
  Quillmoor::GameSceneManager::LoadScene("Second", true);
  StepTo(start, 0.4f);
  EXPECT_EQ(resets, 0) << "the old scene plays on under the cover, its state untouched";
  Quillmoor::GameSceneManager::LoadScene("First", true);
  StepTo(start, 0.8f + 2 * kTick);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Second");
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(TransitionUIMgr::Instance(), transition) << "the first transition covers the new scene too";
  EXPECT_EQ(engine::FindObjectsOfType<TransitionUIMgr>().size(), 1u);
  EXPECT_EQ(Quillmoor::Service<Quillmoor::ISceneTransition>::Get(), transition);
  StepTo(start, 6.0f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "First") << "the second load was not dropped";
  EXPECT_EQ(resets, 2);
}

}  // namespace
