// The full-screen effects of a battle as a player sees them, offscreen: the
// opponent's glitch and a TV snow. Saves look-glitch.png and look-tv-snow.png;
// skipped where no GL 3.3 context can be made.
#include <gtest/gtest.h>

#include <memory>

#include "effects/passes/TVSnow.h"
#include "engine/GameObject.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "framework/camera/MainCameraMgr.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

namespace {

class ScreenEffectLooks : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    if (windowed_) testsupport::CloseOffscreenWindow();
    EngineTest::TearDown();
  }
  bool OpenWindow() {
    windowed_ = true;
    return testsupport::OpenOffscreenWindow(1280, 720);
  }
  std::shared_ptr<engine::Texture> Shoot(const std::string& name) {
    engine::RenderPipeline::Render();
    if (!name.empty()) {
      EXPECT_FALSE(engine::Screenshot::Save(name).empty());
    }
    return engine::RenderPipeline::ReadPixels();
  }
  // The share of pixels that differ clearly between two pictures of one size.
  static float Changed(const engine::Texture& a, const engine::Texture& b) {
    int changed = 0, total = 0;
    for (int y = 0; y < a.height(); y += 4)
      for (int x = 0; x < a.width(); x += 4, ++total) {
        const glm::vec4 d = glm::abs(a.GetPixel(x, y) - b.GetPixel(x, y));
        changed += d.r + d.g + d.b > 0.1f;
      }
    return static_cast<float>(changed) / static_cast<float>(total);
  }

 private:
  bool windowed_ = false;
};

TEST_F(ScreenEffectLooks, TheGlitchAndTheSnowChangeThePicture) {
  if (!OpenWindow()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  game::GameBootstrap::RegisterAll();
  game::BattleSceneBuilder::SetBattleName("court_strong_3");
  ASSERT_TRUE(game::GameBootstrap::Start("Main"));
  StepSeconds(3.0f);
  // The opponent's greeting glitches the picture itself: held away for the plain one.
  auto* camera = Game::MainCameraMgr::Instance();
  ASSERT_NE(camera, nullptr);
  camera->PostProcess(Game::PostProcessType::Glitch, 1.0f, 0.0f);
  Step();
  auto plain = Shoot("");
  ASSERT_TRUE(plain);
  camera->PostProcess(Game::PostProcessType::Glitch, 0.0f, 0.0f);
  Step();
  auto glitch = Shoot("look-glitch");
  ASSERT_TRUE(glitch);
  EXPECT_GT(Changed(*plain, *glitch), 0.02f);
  camera->PostProcess(Game::PostProcessType::Glitch, 1.0f, 0.0f);
  Step();

  engine::GameObject* snow = engine::GameObject::Create("TVSnow");
  snow->AddComponent<Game::Effects::TVSnow_Volume>()->intensity.Set(0.6f);
  snow->AddComponent<Game::Effects::TVSnow_RF>();
  Step();
  auto snowy = Shoot("look-tv-snow");
  ASSERT_TRUE(snowy);
  EXPECT_GT(Changed(*plain, *snowy), 0.2f);
}

}  // namespace
