// The music of a run's scenes as the game plays them: each scene that has a tune
// of its own plays it when it is entered, and a random event's window plays its
// tune over the map and gives the map's back when it closes.
#include <gtest/gtest.h>

#include <string>

#include "engine/Paths.h"
#include "engine/audio/AudioSource.h"
#include "events/gameevent/GameEventMgr.h"
#include "framework/audio/MusicManager.h"
#include "game/GameBootstrap.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "run/scenes/SceneSwitcher.h"
#include "support/EngineFixture.h"
#include "ui/GameEventPanel.h"

namespace {

using Game::Scene::SceneSwitcher;
using Game::Scene::SceneType;

constexpr float kFrame = 1.0f / 30.0f;

class SceneMusic : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    game::GameBootstrap::RegisterAll();
    Game::Rogue::SaveManager::ClearCurrent();
    ASSERT_TRUE(game::GameBootstrap::Start("Main"));
    StepSeconds(1.0f, kFrame);
  }
  void TearDown() override {
    Game::Rogue::SaveManager::ClearCurrent();
    Game::Rogue::SceneDataBridge::Reset();
    EngineTest::TearDown();
  }
  // The clip the music player holds once its fades are done.
  static std::string Playing() {
    auto* music = Quillmoor::Audio::MusicManager::Instance();
    if (!music || !music->audioSource || !music->audioSource->clip || !music->audioSource->isPlaying()) return "";
    return music->audioSource->clip->name();
  }
};

TEST_F(SceneMusic, EachSceneWithATunePlaysItsOwn) {
  struct Row {
    SceneType scene;
    const char* clip;
  };
  const Row rows[] = {{SceneType::OverWorld, "Map"},
                      {SceneType::Store, "Store"},
                      {SceneType::OverWorld, "Map"},
                      {SceneType::Fire, "Campfire"},
                      {SceneType::CardOption, "Map"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(Quillmoor::EnumToString(row.scene));
    SceneSwitcher::Instance()->Switch(row.scene);
    StepSeconds(6.0f, kFrame);
    ASSERT_EQ(SceneSwitcher::Instance()->CurrentSceneType, row.scene);
    EXPECT_EQ(Playing(), row.clip);
  }
}

TEST_F(SceneMusic, AnEventWindowPlaysItsTuneAndGivesTheMapItsOwnBack) {
  SceneSwitcher::Instance()->Switch(SceneType::OverWorld);
  StepSeconds(6.0f, kFrame);
  ASSERT_EQ(Playing(), "Map");
  auto* events = Game::GameEvent::GameEventMgr::Instance();
  auto* panel = Game::UI::GameEventPanel::Instance();
  ASSERT_TRUE(events && panel);
  ASSERT_TRUE(events->DebugDisplayEventById("old_well", 1));
  StepSeconds(4.0f, kFrame);
  EXPECT_EQ(Playing(), "Event");
  // Shown again while open (a second page): the tune goes on.
  ASSERT_TRUE(events->DebugDisplayEventById("old_well", 1));
  StepSeconds(1.0f, kFrame);
  EXPECT_EQ(Playing(), "Event");
  panel->ClosePanel();
  StepSeconds(4.0f, kFrame);
  EXPECT_EQ(Playing(), "Map");
}

}  // namespace
