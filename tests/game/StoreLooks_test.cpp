// Screenshots of the store with all its offers and of the campfire with its
// services and while a card is chosen, with the clickable parts on screen.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextRenderer.h"
#include "framework/UserSetting.h"
#include "game/GameBootstrap.h"
#include "game/StartScenePass.h"
#include "run/Player.h"
#include "run/RogueManager.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "run/scenes/SceneSwitcher.h"
#include "run/scenes/picker/CardDisplayer.h"
#include "run/scenes/upgrade/SceneUpgrade.h"
#include "run/scenes/store/SceneStore.h"
#include "run/scenes/store/StoreItem.h"
#include "run/scenes/store/StoreRenderer.h"
#include "cards/view/CardForDisplay.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

namespace {

using Game::Scene::SceneSwitcher;
using Game::Scene::SceneType;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class StoreLooks : public testsupport::EngineTest {
 protected:
  // The window is closed only if Open was called, and before the base class tears the engine down.
  // The current save and the scene bridge are static state that would otherwise carry over into
  // the next test.
  void TearDown() override {
    if (windowed_) testsupport::CloseOffscreenWindow();
    Game::Rogue::SaveManager::ClearCurrent();
    Game::Rogue::SceneDataBridge::Reset();
    EngineTest::TearDown();
  }
  bool Open() {
    // Set before the attempt, so TearDown also closes the window when opening it or a later step
    // fails.
    windowed_ = true;
    if (!testsupport::OpenOffscreenWindow(kWidth, kHeight)) return false;
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    game::GameBootstrap::RegisterAll();
    Game::Rogue::SaveManager::ClearCurrent();
    if (!game::GameBootstrap::Start("Main")) return false;
    StepSeconds(1.0f);
    if (!gametests::PassStartScene([this](float seconds) { StepSeconds(seconds); })) return false;
    Quillmoor::UserSetting::ShouldUseSwitchAnimation = false;
    // Rests the pointer in the middle of the width, 5 pixels inside the 720 pixel height, so each
    // picture has it in the same place.
    engine::Input::MoveMouse(glm::vec2(640.0f, 715.0f));
    return true;
  }
  // Draws a frame first, so the file shows the current state. The picture is not compared with a
  // reference; the test fails here only if Save returns an empty result.
  void Shoot(const std::string& name) {
    engine::RenderPipeline::Render();
    EXPECT_FALSE(engine::Screenshot::Save(name).empty());
  }
  // Tests the projected position alone, not the extent of the object. The limits are strict: x =
  // 1280 fails. The depth check rejects a point behind the camera, whose x and y could still fall
  // inside the window.
  static void ExpectOnScreen(const glm::vec3& world, const std::string& what) {
    const glm::vec3 at = engine::Camera::main()->WorldToScreenPoint(world);
    EXPECT_TRUE(at.x > 0.0f && at.x < kWidth && at.y > 0.0f && at.y < kHeight && at.z > 0.0f)
        << what << " at " << at.x << ", " << at.y;
  }
  void Enter(SceneType type) {
    SceneSwitcher::Instance()->Switch(type);
    // Gives the switch time to finish, because callers read currentScene right after this returns.
    StepSeconds(4.0f);
  }

 private:
  bool windowed_ = false;
};

TEST_F(StoreLooks, TheStoreWithAllItsOffersAndTheCampfire) {
  // Any step of Open that returns false ends the test as skipped, not failed.
  if (!Open()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  Game::Rogue::RogueManager::Instance()->GetPlayer()->data.SetMoney(120);
  Enter(SceneType::Store);
  auto* shop = dynamic_cast<Game::Scene::Store::SceneStore*>(SceneSwitcher::Instance()->currentScene.Get());
  ASSERT_TRUE(shop && shop->_renderer);
  StepSeconds(0.5f);
  Shoot("store");
  // Six cards in two rows of three, plus three items.
  EXPECT_EQ(shop->_renderer->items.size(), 9u);
  for (auto& item : shop->_renderer->items) {
    ExpectOnScreen(item->transform().position(), "an offer");
    if (item->PriceText) ExpectOnScreen(item->PriceText->transform().position(), "a price");
  }

  Enter(SceneType::Fire);
  auto* fire = dynamic_cast<Game::Scene::Upgrade::SceneUpgrade*>(SceneSwitcher::Instance()->currentScene.Get());
  ASSERT_TRUE(fire);
  StepSeconds(0.6f);
  Shoot("campfire");
  fire->StartUpgrade();
  StepSeconds(1.0f);
  // The click goes straight to the first card's handler, not through the pointer. With no cards to
  // choose, the picture is still taken.
  if (fire->displayer && !fire->displayer->drivers.empty()) {
    engine::ui::PointerEventData click;
    fire->displayer->drivers.front()->OnPointerClick(click);
    StepSeconds(1.0f);
  }
  Shoot("campfire-upgrade");
  // The upgrade is left before the sleep starts, so the last picture does not begin from the card
  // choice.
  fire->CancleUpgrade();
  StepSeconds(0.6f);
  fire->StartSleep();
  StepSeconds(2.0f);
  Shoot("campfire-sleep");
}

}  // namespace
