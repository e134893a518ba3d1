// The main menu as a player meets it, with the game's own scenes: the first new
// game starts the tutorial, later ones ask before a saved run is deleted,
// Continue carries the save into the game scene or, for a save that cannot be
// read, keeps the player, the file and a greyed Continue; Quit ends the program.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/render/RenderPipeline.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameSceneManager.h"
#include "framework/camera/MainCameraMgr.h"
#include "framework/input/MyInput.h"
#include "framework/save/SaveUtils.h"
#include "game/GameBootstrap.h"
#include "game/SceneParts.h"
#include "run/RogueManager.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "ui/menu/ConfirmUI.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/SpriteButton.h"

namespace {

using Game::Rogue::SaveManager;
using Game::Rogue::SceneDataBridge;
using Game::UI::ConfirmUI;
using Game::UI::MainMenuPanel;

class MainMenuTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Each test starts on a device that has never played.
    SaveManager::ClearCurrent();
    engine::SettingsStore::DeleteKey(MainMenuPanel::TutorialCompletedPrefsKey);
  }
  void TearDown() override {
    // A quit asked for here must not reach the next test.
    if (engine::App::IsQuitRequested()) engine::App::Init(engine::AppConfig{});
    EngineTest::TearDown();
  }
  void OpenMenu() {
    game::GameBootstrap::RegisterAll();
    ASSERT_TRUE(game::GameBootstrap::Start("Menu"));
    StepSeconds(1.6f);
    menu = MainMenuPanel::Instance();
    ASSERT_TRUE(menu);
  }
  // A click on the button where the player sees it.
  void Click(Game::UI::SpriteButton* button) { ClickAt(button->transform().position()); }
  static void WriteSave() {
    Game::Rogue::SaveData data;
    data.mapSaveData.size = {8, 5};
    data.playerData.SetMaxHealth(40);
    data.playerData.SetHealth(40);
    ASSERT_TRUE(Quillmoor::SaveUtils::Save(SaveManager::SaveName, data));
    ASSERT_TRUE(SaveManager::Load()) << "a save that reads back";
  }
  static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
  void WaitForLoad() { StepSeconds(2.5f); }
  MainMenuPanel* menu = nullptr;
};

TEST_F(MainMenuTest, TheFirstNewGameStartsTheTutorialAndALaterOneStartsAFreshRun) {
  OpenMenu();
  EXPECT_TRUE(menu->loadGameButton->IsLocked) << "no save: Continue is grey";
  Click(menu->newGameButton.Get());
  EXPECT_EQ(engine::SettingsStore::GetInt(MainMenuPanel::TutorialCompletedPrefsKey), 1);
  EXPECT_TRUE(SceneDataBridge::FirstPlayThisGame);
  WaitForLoad();
  EXPECT_EQ(Scene(), "Main");

  // Back in the menu later, still without a save: straight into a new run.
  Quillmoor::GameSceneManager::LoadScene("Menu", true);
  WaitForLoad();
  ASSERT_EQ(Scene(), "Menu");
  menu = MainMenuPanel::Instance();
  Click(menu->newGameButton.Get());
  EXPECT_FALSE(SceneDataBridge::FirstPlayThisGame);
  EXPECT_FALSE(ConfirmUI::Instance()->IsWindowOpen());
  WaitForLoad();
  EXPECT_EQ(Scene(), "Main");
}

TEST_F(MainMenuTest, ANewGameOverASaveAsksFirstEvenOnTheVeryFirstGame) {
  WriteSave();
  OpenMenu();
  EXPECT_FALSE(menu->loadGameButton->IsLocked);
  for (bool tutorialSeen : {false, true}) {
    engine::SettingsStore::SetInt(MainMenuPanel::TutorialCompletedPrefsKey, tutorialSeen ? 1 : 0);
    Click(menu->newGameButton.Get());
    ConfirmUI* confirm = ConfirmUI::Instance();
    ASSERT_TRUE(confirm->IsWindowOpen()) << "tutorial seen: " << tutorialSeen;
    EXPECT_EQ(confirm->contentText->text(), "是否开始新的游戏？");
    EXPECT_EQ(MyInput::CurrentHandleName, "confirm");
    // The menu behind the window does not react.
    Click(menu->QuitGameButton.Get());
    EXPECT_FALSE(engine::App::IsQuitRequested());
    confirm->cancleButton->Press();
    StepSeconds(0.3f);
    EXPECT_FALSE(confirm->IsWindowOpen());
    EXPECT_TRUE(SaveManager::HasSave()) << "cancel keeps the run";
    EXPECT_TRUE(MyInput::IsEnabled());
    EXPECT_EQ(Scene(), "Menu");
  }
  Click(menu->newGameButton.Get());
  ConfirmUI::Instance()->yesbutton->Press();
  EXPECT_FALSE(SaveManager::HasSave());
  WaitForLoad();
  EXPECT_EQ(Scene(), "Main");
}

TEST_F(MainMenuTest, ContinueCarriesTheSaveIntoTheGameScene) {
  WriteSave();
  OpenMenu();
  Click(menu->loadGameButton.Get());
  ASSERT_TRUE(SceneDataBridge::saveData);
  EXPECT_EQ(SceneDataBridge::saveData->playerData.Health(), 40);
  WaitForLoad();
  EXPECT_EQ(Scene(), "Main");
  EXPECT_TRUE(SaveManager::HasSave());
}

TEST_F(MainMenuTest, ADamagedSaveKeepsThePlayerInTheMenuWithTheFileAndAGreyContinue) {
  ASSERT_TRUE(Quillmoor::SaveUtils::SaveText(SaveManager::SaveName, "{\"playerData\": [1, 2"));
  OpenMenu();
  testsupport::LogCapture log;
  Click(menu->loadGameButton.Get());
  EXPECT_FALSE(SceneDataBridge::saveData);
  EXPECT_TRUE(log.Contains(std::string("UserTip:") + MainMenuPanel::UnreadableSaveMessage));
  EXPECT_TRUE(menu->loadGameButton->IsLocked);
  WaitForLoad();
  EXPECT_EQ(Scene(), "Menu") << "never a silent new run over the file";
  EXPECT_TRUE(SaveManager::HasSave());
  // A grey button does nothing.
  Click(menu->loadGameButton.Get());
  WaitForLoad();
  EXPECT_EQ(Scene(), "Menu");
}

TEST_F(MainMenuTest, ALostRunHoldsTheLossPanelForFourSecondsBeforeTheMenu) {
  OpenMenu();
  Click(menu->newGameButton.Get());
  WaitForLoad();
  ASSERT_EQ(Scene(), "Main");
  game::AddRunDisplay();
  StepSeconds(0.5f);
  auto* run = Game::Rogue::RogueManager::Instance();
  ASSERT_TRUE(run);
  run->LoseGame();
  StepSeconds(3.9f);
  EXPECT_EQ(Scene(), "Main") << "the loss panel still holds the screen";
  EXPECT_TRUE(engine::GameObject::Find("DeathPanel")->activeSelf());
  const engine::FullScreenPass* drained = engine::RenderPipeline::FindFullScreenPass(Game::MainCameraMgr::LosePass);
  EXPECT_TRUE(drained && drained->enabled) << "the picture is drained while the loss panel holds";
  StepSeconds(1.5f);
  EXPECT_EQ(Scene(), "Menu");
}

TEST_F(MainMenuTest, QuitEndsTheProgram) {
  OpenMenu();
  Click(menu->QuitGameButton.Get());
  EXPECT_TRUE(engine::App::IsQuitRequested());
}

}  // namespace
