// The in-game scenes as a player sees them, on SDL's offscreen driver with Mesa:
// the battle, the covering transition half-way over it (covered from the top
// left, still open at the bottom right), and the map with its window. Saves
// scene-battle.png, transition-half.png and scene-map.png for people to look
// at. Skipped where no GL 3.3 context can be made.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Time.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "framework/UserSetting.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "game/OpponentSpeech.h"
#include "run/scenes/SceneSwitcher.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"
#include "ui/TransitionUIMgr.h"

namespace {

using Game::Scene::SceneSwitcher;
using Game::Scene::SceneType;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class SceneLooks : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    if (windowed_) testsupport::CloseOffscreenWindow();
    EngineTest::TearDown();
  }
  bool OpenOffscreenWindow() {
    windowed_ = true;
    return testsupport::OpenOffscreenWindow(kWidth, kHeight);
  }
  std::shared_ptr<engine::Texture> Shoot(const std::string& name) {
    engine::RenderPipeline::Render();
    EXPECT_FALSE(engine::Screenshot::Save(name).empty());
    return engine::RenderPipeline::ReadPixels();
  }
  // The colour at a point measured from the screen's top left.
  static engine::Color At(const engine::Texture& picture, int x, int y) {
    return picture.GetPixel(x, y);
  }
  static bool IsCover(const engine::Color& c) { return c.r < 0.06f && c.g < 0.06f && c.b < 0.07f; }

 private:
  bool windowed_ = false;
};

TEST_F(SceneLooks, TheBattleTheCoverHalfWayAndTheMap) {
  if (!OpenOffscreenWindow()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  game::GameBootstrap::RegisterAll();
  game::BattleSceneBuilder::SetBattleName("tutorial");
  ASSERT_TRUE(game::GameBootstrap::Start("Main"));
  StepSeconds(3.0f);
  gametests::ClickThroughBattleStart([this](float seconds) { StepSeconds(seconds); });
  auto battle = Shoot("scene-battle");
  ASSERT_TRUE(battle);
  // Read now: the next shot reads into the same picture.
  const engine::Color inBattle = At(*battle, kWidth / 2, kHeight / 2 + 120);

  Quillmoor::UserSetting::ShouldUseSwitchAnimation = false;
  auto* switcher = SceneSwitcher::Instance();
  ASSERT_TRUE(switcher);
  switcher->Switch(SceneType::OverWorld);
  StepSeconds(0.4f);
  auto* transition = Game::UI::TransitionUIMgr::Instance();
  ASSERT_TRUE(transition);
  EXPECT_NEAR(transition->CoverSize(), 20.0f, 1.5f);
  auto half = Shoot("transition-half");
  ASSERT_TRUE(half);
  EXPECT_TRUE(IsCover(At(*half, 8, 8))) << "the top left is covered";
  EXPECT_FALSE(IsCover(At(*half, kWidth - 2, kHeight - 2))) << "the bottom right is still open";

  StepSeconds(3.0f);
  ASSERT_EQ(switcher->CurrentSceneType, SceneType::OverWorld);
  ASSERT_FALSE(switcher->IsSwitching);
  auto map = Shoot("scene-map");
  ASSERT_TRUE(map);
  // The two scenes look different where the battle's lawn lay.
  const engine::Color inMap = At(*map, kWidth / 2, kHeight / 2 + 120);
  EXPECT_GT(std::abs(inBattle.r - inMap.r) + std::abs(inBattle.g - inMap.g) + std::abs(inBattle.b - inMap.b), 0.1f);
}

// Without a named battle the game scene is a new run on its start scene.
TEST_F(SceneLooks, ANewRunOpensOnTheStartScene) {
  if (!OpenOffscreenWindow()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  game::GameBootstrap::RegisterAll();
  ASSERT_TRUE(game::GameBootstrap::Start("Main"));
  StepSeconds(3.0f);
  auto* switcher = SceneSwitcher::Instance();
  ASSERT_TRUE(switcher);
  EXPECT_EQ(switcher->CurrentSceneType, SceneType::Start);
  auto start = Shoot("scene-run-start");
  ASSERT_TRUE(start);
  EXPECT_FALSE(IsCover(At(*start, kWidth / 2, kHeight / 2))) << "the start scene is in view";
}

}  // namespace
