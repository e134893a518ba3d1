// The desk the program opens on: entering the computer, the icons on its screen,
// the game's window leading into the menu, and looking up again. Headless with
// scripted input; the offscreen case saves desk.png, desk-screen.png and
// desk-window.png for people to look at.
#include <gtest/gtest.h>

#include "effects/UIRtGrayscaleOverlay.h"
#include "effects/desk/App.h"
#include "effects/desk/Computer.h"
#include "effects/desk/MonitorController.h"
#include "effects/desk/QorvCardWindow.h"
#include "effects/desk/UIClickForwarder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "framework/UserSetting.h"
#include "game/DeskScene.h"
#include "game/GameBootstrap.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

namespace {

using Game::Desk::App;
using Game::Desk::Computer;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class DeskFlow : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    if (windowed_) testsupport::CloseOffscreenWindow();
    EngineTest::TearDown();
  }
  void Open(bool windowed = false) {
    if (windowed) {
      windowed_ = true;
      windowOpen_ = testsupport::OpenOffscreenWindow(kWidth, kHeight);
    } else {
      engine::Input::SetScreenSize(kWidth, kHeight);
    }
    game::GameBootstrap::RegisterAll();
    ASSERT_TRUE(game::GameBootstrap::Start(game::DeskScene::Name));
    StepSeconds(0.5f);
    computer = engine::GameObject::Find("Computer")->GetComponent<Computer>();
    gameIcon = engine::GameObject::Find("ThornvaleIcon")->GetComponent<App>();
    binIcon = engine::GameObject::Find("RecycleBinIcon")->GetComponent<App>();
  }
  // The mouse over a point of the desktop, in its pixels from the bottom left.
  void MouseOnDesktop(glm::vec2 pixel) {
    engine::GameObject* screen = engine::GameObject::Find("Screen");
    const glm::vec2 uv = pixel / glm::vec2(game::DeskScene::ScreenWidth, game::DeskScene::ScreenHeight);
    const glm::vec3 world = screen->transform().TransformPoint(glm::vec3(uv - 0.5f, 0.0f));
    engine::Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(world)));
    Step();
  }
  // Icons stand at (110, 110) and (110, 300) from the desktop's top left.
  static glm::vec2 GameIconPixel() { return {110.0f, kHeight - 110.0f}; }
  static glm::vec2 BinIconPixel() { return {110.0f, kHeight - 300.0f}; }
  void Click(int button = 0) {
    engine::Input::PressMouseButton(button);
    Step();
    engine::Input::ReleaseMouseButton(button);
    Step();
  }
  void EnterComputer() {
    engine::Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(
        engine::GameObject::Find("MonitorFrame")->transform().position())));
    Step();
    Click();
    StepSeconds(1.0f);  // the view moves onto the screen
  }
  static float Alpha(const engine::Ref<engine::ui::Image>& image) { return image->color().a; }
  std::shared_ptr<engine::Texture> Shoot(const std::string& name) {
    engine::RenderPipeline::Render();
    EXPECT_FALSE(engine::Screenshot::Save(name).empty());
    return engine::RenderPipeline::ReadPixels();
  }

  Computer* computer = nullptr;
  App* gameIcon = nullptr;
  App* binIcon = nullptr;
  bool windowOpen_ = false;

 private:
  bool windowed_ = false;
};

TEST_F(DeskFlow, TheComputerOpensTheGameWindowWhichLeadsToTheMenuTwoSecondsLater) {
  Open();
  ASSERT_TRUE(computer && gameIcon && binIcon);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Desk");
  EXPECT_NE(Game::Desk::MonitorController::Current(), nullptr);

  // A right click on the computer does not enter it.
  engine::Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(
      engine::GameObject::Find("MonitorFrame")->transform().position())));
  Step();
  Click(1);
  EXPECT_FALSE(computer->IsEnter);
  EnterComputer();
  ASSERT_TRUE(computer->IsEnter);
  EXPECT_EQ(computer->virtualCamera->priority, Computer::EnteredPriority);

  // Hover, then select the bin, then the game: one selection at a time.
  MouseOnDesktop(BinIconPixel());
  EXPECT_TRUE(binIcon->IsEnter);
  EXPECT_FLOAT_EQ(Alpha(binIcon->highLightImage), App::GlowAlpha);
  Click();
  StepSeconds(0.5f);  // past the double-click time
  EXPECT_FLOAT_EQ(Alpha(binIcon->highLightImage2), App::GlowAlpha);
  MouseOnDesktop(GameIconPixel());
  EXPECT_FALSE(binIcon->IsEnter);
  EXPECT_FLOAT_EQ(Alpha(binIcon->highLightImage), 0.0f);
  EXPECT_TRUE(gameIcon->IsEnter);
  Click();
  EXPECT_FLOAT_EQ(Alpha(gameIcon->highLightImage2), App::GlowAlpha);
  EXPECT_FLOAT_EQ(Alpha(binIcon->highLightImage2), 0.0f) << "selecting one icon clears the others";
  EXPECT_FALSE(gameIcon->IsOpen) << "one click only selects";

  // The grey overlay left on by a boss is kept: the window skips the scene-load reset.
  Quillmoor::UserSetting::SetBossScreenEffectEnabled(true);
  Game::UI::UIRtGrayscaleOverlay::SetEnabled(true);

  // The second click of a double click (within 0.3 s) opens it.
  Click();
  EXPECT_TRUE(gameIcon->IsOpen);
  engine::GameObject* window = engine::GameObject::Find("QorvCardWindow");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->activeInHierarchy());
  auto* qorv = window->GetComponent<Game::Desk::QorvCardWindow>();
  StepSeconds(0.5f);
  const float halfway = Alpha(qorv->backGround);
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 0.5f) << "InCirc starts slowly";
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(Alpha(qorv->backGround), 1.0f) << "faded in over 1 s";
  StepSeconds(0.8f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Desk") << "1.9 s after opening";
  StepSeconds(0.2f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Menu") << "2 s after opening";
  EXPECT_TRUE(Game::UI::UIRtGrayscaleOverlay::IsEnabled());
  StepSeconds(0.5f);
  EXPECT_NE(engine::GameObject::Find("ContinueButton"), nullptr) << "the menu, with Continue, not a new run";
  EXPECT_EQ(engine::GameObject::Find("Computer"), nullptr);
}

TEST_F(DeskFlow, LeavingTheComputerLetsGoOfTheHoveredIcon) {
  Open();
  ASSERT_TRUE(computer && gameIcon);
  EnterComputer();
  MouseOnDesktop(GameIconPixel());
  ASSERT_TRUE(gameIcon->IsEnter);
  engine::Input::TapKey(engine::KeyCode::Escape);
  Step();
  EXPECT_FALSE(computer->IsEnter);
  EXPECT_EQ(computer->virtualCamera->priority, 0);
  EXPECT_FALSE(gameIcon->IsEnter) << "pointer exit on leaving";
  EXPECT_FLOAT_EQ(Alpha(gameIcon->highLightImage), 0.0f);
  // A double click somewhere on the desk no longer opens the icon.
  engine::Input::MoveMouse({40, 40});
  Step();
  Click();
  Click();
  EXPECT_FALSE(gameIcon->IsOpen);
  EXPECT_FLOAT_EQ(Alpha(gameIcon->highLightImage2), 0.0f);

  // The right button leaves too; moving off the screen sends exit as well.
  EnterComputer();
  MouseOnDesktop(GameIconPixel());
  ASSERT_TRUE(gameIcon->IsEnter);
  engine::Input::MoveMouse({2, 2});
  Step();
  EXPECT_FALSE(gameIcon->IsEnter) << "off the screen's surface";
  EXPECT_TRUE(computer->IsEnter);
  Click(1);
  EXPECT_FALSE(computer->IsEnter);
}

TEST_F(DeskFlow, OffscreenTheDeskItsScreenAndTheGameWindow) {
  Open(true);
  if (!windowOpen_) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  ASSERT_TRUE(computer && gameIcon);
  StepSeconds(2.0f);
  auto desk = Shoot("desk");
  ASSERT_TRUE(desk);
  EnterComputer();
  MouseOnDesktop(GameIconPixel());
  Click();
  auto screen = Shoot("desk-screen");
  ASSERT_TRUE(screen);
  // The desktop's blue fills the middle of the picture once the view is on the screen.
  const engine::Color middle = screen->GetPixel(kWidth / 2, kHeight / 2);
  EXPECT_GT(middle.b, middle.r + 0.15f);
  Click();
  StepSeconds(1.2f);
  Shoot("desk-window");
}

}  // namespace
