// The first boss's battle as `scripts/play --battle boss_1` opens it: "Main" built
// by the game's own start-up with the boss standing on the lawn. Headless it
// checks the boss screen effect against the player's setting; on SDL's
// offscreen driver it saves boss-battle.png with the effect on (and
// boss-battle-effect-off.png with it switched off) and checks that
// the board is drawn in greys. The offscreen case is skipped where no GL 3.3
// context can be made.
#include <gtest/gtest.h>

#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "effects/UIRtGrayscaleOverlay.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "framework/UserSetting.h"
#include "framework/camera/MainCameraMgr.h"
#include "framework/camera/PostProcessVolume.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "game/OpponentSpeech.h"
#include "skills/CS_Boss1.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"
#include "support/LogCapture.h"

namespace {

namespace battle = Game::Scene::Battle;
using Game::UI::UIRtGrayscaleOverlay;
using Quillmoor::UserSetting;

class BossBattle : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    UserSetting::SetBossScreenEffectEnabled(true);
    if (windowed_) testsupport::CloseOffscreenWindow();
    engine::RenderPipeline::Reset();
    EngineTest::TearDown();
  }
  void StartBattle(const std::string& name) {
    game::BattleSceneBuilder::SetBattleName(name);
    game::GameBootstrap::RegisterAll();
    ASSERT_TRUE(game::GameBootstrap::Start("Main"));
    StepSeconds(3.0f);
    gametests::ClickThroughBattleStart([this](float seconds) { StepSeconds(seconds); });
  }
  static Game::Cards::CardDriver* Boss() {
    auto* grid = battle::GridManager::Instance();
    if (!grid) return nullptr;
    for (auto* driver : grid->GetAllEnemyCardDriver())
      if (driver->GetCard() && driver->GetCard()->IsBoss()) return driver;
    return nullptr;
  }
  static bool WhiteOnlyOn() {
    const auto* pass = engine::RenderPipeline::FindFullScreenPass(Game::MainCameraMgr::WhiteOnlyPass);
    return pass && pass->enabled && pass->material->GetFloat(Game::PostProcessVolume::StrengthProperty) > 0.99f;
  }
  static bool WhiteOnlyOff() {
    const auto* pass = engine::RenderPipeline::FindFullScreenPass(Game::MainCameraMgr::WhiteOnlyPass);
    return pass && !pass->enabled;
  }
  bool OpenOffscreenWindow() {
    windowed_ = true;
    return testsupport::OpenOffscreenWindow(1280, 720);
  }

  static constexpr const char* battle_tutorial = "tutorial";
  bool windowed_ = false;
};

TEST_F(BossBattle, TheSettingDecidesTheScreenEffectWhileTheBossStands) {
  UserSetting::SetBossScreenEffectEnabled(false);
  StartBattle("boss_1");
  Game::Cards::CardDriver* boss = Boss();
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->TargetGrid(), battle::GridManager::Instance()->GetGrid(3, 2));
  EXPECT_NE(engine::GameObject::Find("BossDashedGrid"), nullptr) << "its first move is shown from the start";
  EXPECT_TRUE(WhiteOnlyOff());
  EXPECT_FALSE(UIRtGrayscaleOverlay::IsEnabled());

  UserSetting::SetBossScreenEffectEnabled(true);
  StepSeconds(0.25f);
  EXPECT_TRUE(WhiteOnlyOn());
  EXPECT_TRUE(UIRtGrayscaleOverlay::IsEnabled());
  // The battle's canvases are captured in the drawn frame, and the capture is drawn
  // in greys above every one of them.
  const int captures = engine::RenderPipeline::CameraRenderCount();
  Step();
  engine::RenderPipeline::Render();
  EXPECT_EQ(engine::RenderPipeline::CameraRenderCount(), captures + 1);
  EXPECT_FALSE(engine::RenderPipeline::LastCameraFrame().screen.empty()) << "the interface is in the capture";
  const auto& screen = engine::RenderPipeline::LastFrame().screen;
  ASSERT_EQ(screen.size(), 1u) << "the grey copy stands in for the coloured canvases";
  const auto& top = screen.back();
  ASSERT_TRUE(top.material);
  EXPECT_EQ(top.material->shader(), UIRtGrayscaleOverlay::DefaultShader);
  EXPECT_EQ(top.texture, UIRtGrayscaleOverlay::Instance()->CaptureTexture()->texture());
  EXPECT_EQ(top.sortingOrder, UIRtGrayscaleOverlay::DrawOrder);

  UserSetting::SetBossScreenEffectEnabled(false);
  StepSeconds(0.25f);
  EXPECT_TRUE(WhiteOnlyOff());
  EXPECT_FALSE(UIRtGrayscaleOverlay::IsEnabled());
}

TEST_F(BossBattle, AnUnknownBattleNameIsReportedAndTheTutorialIsPlayed) {
  testsupport::LogCapture log;
  StartBattle("../BattleConfig/boss_1");
  EXPECT_EQ(Boss(), nullptr);
  bool reported = false;
  for (const auto& [level, line] : log.Lines())
    reported |= level == engine::LogLevel::Error && line.find("no battle named \"../BattleConfig/boss_1\"") != std::string::npos;
  EXPECT_TRUE(reported);
  EXPECT_NE(battle::GridManager::Instance(), nullptr) << "the tutorial is played instead";
}

TEST_F(BossBattle, OffscreenTheBoardIsDrawnInGreysWithTheEffectOn) {
  if (!OpenOffscreenWindow()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  StartBattle("boss_1");
  ASSERT_NE(Boss(), nullptr);
  StepSeconds(1.0f);
  ASSERT_TRUE(WhiteOnlyOn());
  engine::RenderPipeline::Render();
  EXPECT_FALSE(engine::Screenshot::Save("boss-battle").empty());
  auto picture = engine::RenderPipeline::ReadPixels();
  ASSERT_TRUE(picture);
  // The lawn's middle, where the grass would be green.
  const glm::vec3 at = engine::Camera::main()->WorldToScreenPoint(
      battle::GridManager::Instance()->GetGrid(1, 1)->transform().position());
  const engine::Color c = picture->GetPixel(static_cast<int>(at.x), picture->height() - 1 - static_cast<int>(at.y));
  EXPECT_NEAR(c.r, c.g, 0.02f);
  EXPECT_NEAR(c.g, c.b, 0.02f);

  // Switched off in the settings, the lawn is green again within 0.2 s.
  UserSetting::SetBossScreenEffectEnabled(false);
  StepSeconds(0.25f);
  engine::RenderPipeline::Render();
  EXPECT_FALSE(engine::Screenshot::Save("boss-battle-effect-off").empty());
  auto coloured = engine::RenderPipeline::ReadPixels();
  ASSERT_TRUE(coloured);
  const engine::Color g = coloured->GetPixel(static_cast<int>(at.x), coloured->height() - 1 - static_cast<int>(at.y));
  EXPECT_GT(g.g, g.r + 0.1f);
  EXPECT_GT(g.g, g.b + 0.1f);
  UserSetting::SetBossScreenEffectEnabled(true);
}

}  // namespace
