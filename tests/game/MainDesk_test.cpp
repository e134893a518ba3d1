// The "Main" scene drawn as a player sees it, on SDL's offscreen driver with
// Mesa; skipped where no GL 3.3 context can be made. The picture is saved as
// main-desk.png in the screenshot folder for people to look at.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextRenderer.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameScenes.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

using namespace engine;

namespace {

class MainDesk : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::GameScenes::Register();
  }
  void TearDown() override {
    if (windowed_) testsupport::CloseOffscreenWindow();
    EngineTest::TearDown();
  }
  bool OpenOffscreenWindow() {
    windowed_ = true;
    return testsupport::OpenOffscreenWindow(640, 360);
  }
  static Color At(const Texture& picture, glm::vec2 screen) {
    return picture.GetPixel(static_cast<int>(screen.x), picture.height() - 1 - static_cast<int>(screen.y));
  }

 private:
  bool windowed_ = false;
};

TEST_F(MainDesk, TheDeskLiesOnLayerDesktopUnderTheMainCamera) {
  game::BattleSceneBuilder::SetBattleName("tutorial");
  ASSERT_TRUE(SceneManager::LoadSceneNow("Main"));
  Step();
  Camera* camera = Camera::main();
  ASSERT_TRUE(camera);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay(glm::vec2(Input::ScreenSize()) * 0.5f), hit, 100.0f,
                               LayerMask::GetMask({"Desktop"})));
  EXPECT_EQ(hit.gameObject()->name(), "Desk");
  EXPECT_NEAR(hit.point.y, 0.01f, 1e-3f);
}

TEST_F(MainDesk, DrawsTheLitDeskAndAChineseLineOffscreen) {
  if (!OpenOffscreenWindow()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  game::BattleSceneBuilder::SetBattleName("tutorial");
  ASSERT_TRUE(SceneManager::LoadSceneNow("Main"));
  GameObject* label = GameObject::Create("Label");
  label->transform().SetPosition({0, 0.02f, -1.5f});
  label->transform().SetEulerAngles({90, 0, 0});  // printed on the desk
  auto* text = label->AddComponent<TextRenderer>();
  text->text = "阳光 25 · 向日葵";
  text->fontSize = 64;
  text->pixelsPerUnit = 80;
  text->color = Color(1, 1, 0.9f, 1);
  Step();
  RenderPipeline::Render();
  auto picture = RenderPipeline::ReadPixels();
  ASSERT_TRUE(picture);
  EXPECT_FALSE(Screenshot::Save("main-desk").empty());

  Camera* camera = Camera::main();
  // Wood in the middle of the view, lit warmer than the ambient light alone would.
  Color wood = At(*picture, {320, 300 * 0.2f});
  EXPECT_GT(wood.r, wood.g);
  EXPECT_GT(wood.g, wood.b);
  EXPECT_GT(wood.r, 0.3f);
  // Above the desk's far edge: the camera's background.
  Color sky = At(*picture, {320, 355});
  EXPECT_LT(sky.r, 0.1f);
  // The label's strokes are near white over the wood.
  glm::vec2 centre(camera->WorldToScreenPoint(label->transform().position()));
  int strokes = 0;
  for (int x = static_cast<int>(centre.x) - 150; x < centre.x + 150; ++x)
    for (int y = static_cast<int>(centre.y) - 20; y < centre.y + 20; ++y)
      strokes += At(*picture, {x, y}).b > 0.8f;
  EXPECT_GT(strokes, 200);
}

}  // namespace
