// The front door and the run's display as a player sees them, on SDL's
// offscreen driver with Mesa: the menu, its settings and confirm windows, a
// battle with the player's counters and piles, and the loss panel. Saves
// menu.png, menu-settings.png, menu-confirm.png, overworld-status.png,
// game-settings.png, battle-status.png and loss-panel.png for people to look
// at, and menu-damaged-save.png with the tip of an unreadable save. Skipped
// where no GL 3.3 context can be made.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "framework/save/SaveUtils.h"
#include "game/GameBootstrap.h"
#include "game/SceneParts.h"
#include "run/RogueManager.h"
#include "battle/BattleManager.h"
#include "run/scenes/SceneOverWorld.h"
#include "engine/World.h"
#include "run/save/SaveManager.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"
#include "ui/menu/ConfirmUI.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/SpriteButton.h"
#include "engine/render/Camera.h"
#include "ui/settings/GameSettingBinder.h"
#include "ui/settings/SettingPanel.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class MenuLooks : public testsupport::EngineTest {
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
  static float Brightness(const engine::Color& c) { return (c.r + c.g + c.b) / 3.0f; }

 private:
  bool windowed_ = false;
};

TEST_F(MenuLooks, TheMenuItsWindowsTheBattleStatusAndTheLoss) {
  if (!OpenOffscreenWindow()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  game::GameBootstrap::RegisterAll();
  {
    Game::Rogue::SaveData data;
    data.mapSaveData.size = {8, 5};
    data.playerData.SetMaxHealth(40);
    data.playerData.SetHealth(40);
    ASSERT_TRUE(Quillmoor::SaveUtils::Save(Game::Rogue::SaveManager::SaveName, data));
  }
  ASSERT_TRUE(game::GameBootstrap::Start("Menu"));
  StepSeconds(2.0f);
  auto menu = Shoot("menu");
  ASSERT_TRUE(menu);
  // The new-game board stands in the middle of the screen, above the other two.
  auto* panel = Game::UI::MainMenuPanel::Instance();
  ASSERT_TRUE(panel);
  const engine::Camera* camera = engine::Camera::main();
  const glm::vec3 newGame = camera->WorldToScreenPoint(panel->newGameButton->transform().position());
  const glm::vec3 quit = camera->WorldToScreenPoint(panel->QuitGameButton->transform().position());
  EXPECT_NEAR(newGame.x, camera->pixelSize().x / 2.0f, 4.0f);
  EXPECT_GT(newGame.y, quit.y);

  Game::UI::GameSettingBinder::Instance()->settingPanel->OpenSetting();
  StepSeconds(0.3f);
  Shoot("menu-settings");
  Game::UI::GameSettingBinder::Instance()->settingPanel->CloseSetting();

  panel->StartNewGame();
  StepSeconds(0.4f);
  ASSERT_TRUE(Game::UI::ConfirmUI::Instance()->IsWindowOpen());
  Shoot("menu-confirm");
  Game::UI::ConfirmUI::Instance()->OnCancle();
  StepSeconds(0.3f);

  // The saved run goes on on its map, with the run's display over it; then into
  // the map's battle.
  panel->ContinueGame();
  StepSeconds(3.0f);
  game::AddRunDisplay();
  StepSeconds(2.5f);
  Shoot("overworld-status");
  // In the game the window also carries the way back to the menu and the reload.
  auto* gameSettings = Game::UI::GameSettingBinder::Instance()->settingPanel.Get();
  gameSettings->OpenSetting();
  StepSeconds(0.3f);
  EXPECT_TRUE(gameSettings->backtoMenuButton->activeSelf());
  EXPECT_TRUE(gameSettings->SLbutton->activeSelf());
  Shoot("game-settings");
  gameSettings->CloseSetting();
  Game::Scene::SceneOverWorld* overworld = nullptr;
  engine::World::ForEachObject([&](engine::GameObject& object) {
    if (auto* scene = object.GetComponent<Game::Scene::SceneOverWorld>()) overworld = scene;
  });
  ASSERT_TRUE(overworld);
  overworld->LeadOn();
  StepSeconds(6.0f);
  auto battle = Shoot("battle-status");
  ASSERT_TRUE(battle);
  // A full hand's fan leaves the pile buttons in the corners clear.
  auto* manager = Game::Scene::Battle::BattleManager::Instance();
  ASSERT_TRUE(manager);
  for (int i = 0; i < 10; ++i) manager->JoinCardInHand(i % 2 ? Game::Cards::CardType::PeaShooter : Game::Cards::CardType::Sunflower);
  StepSeconds(2.0f);
  Shoot("battle-full-hand-status");

  auto* run = Game::Rogue::RogueManager::Instance();
  ASSERT_TRUE(run);
  run->LoseGame();
  StepSeconds(1.5f);
  auto loss = Shoot("loss-panel");
  ASSERT_TRUE(loss);
  EXPECT_LT(Brightness(loss->GetPixel(kWidth / 2, 40)), 0.25f) << "the lost run is dark";
}

TEST_F(MenuLooks, ADamagedSaveTellsThePlayerWhyContinueIsGrey) {
  if (!OpenOffscreenWindow()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  game::GameBootstrap::RegisterAll();
  ASSERT_TRUE(Quillmoor::SaveUtils::SaveText(Game::Rogue::SaveManager::SaveName, "{\"seed\": "));
  ASSERT_TRUE(game::GameBootstrap::Start("Menu"));
  StepSeconds(1.6f);
  Game::UI::MainMenuPanel::Instance()->ContinueGame();
  StepSeconds(0.5f);
  Shoot("menu-damaged-save");
  EXPECT_TRUE(Game::UI::MainMenuPanel::Instance()->loadGameButton->IsLocked);
}

}  // namespace
