// The overworld of the game scene over the content set in fixtures/battle_game,
// with a run map the test builds itself: a run manager given one map
// configuration (every fight the fixture's "tutorial" battle), a map manager and
// a save manager, and a fixed seed. Helpers point, press and drag as a player
// does, through the real input.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameBootstrap.h"
#include "game/OverWorldTemplates.h"
#include "game/StartScenePass.h"
#include "cards/config/ConfigLoader.h"
#include "run/MapConfigSO.h"
#include "run/RogueManager.h"
#include "run/overworld/MapManager.h"
#include "run/overworld/MapNodeEntity.h"
#include "run/overworld/MapRenderer.h"
#include "run/save/SaveManager.h"
#include "run/scenes/SceneOverWorld.h"
#include "run/scenes/SceneSwitcher.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

namespace overworldtests {

namespace ow = Game::Scene::OverWorld;
using Game::Scene::SceneType;

// Boots the game scene, gives the run one small map built from a fixed seed and enters it through
// the scene switcher. Tests then go from a map node to its entity in the renderer, from there to a
// screen point through the main camera, and feed that point to the engine's input. A derived
// fixture picks the window and the content in its constructor, because SetUp reads both.
class OverWorldTest : public testsupport::EngineTest {
 protected:
  // A coarser step for the long waits: the 6 seconds of Settle take about 180 frames.
  static constexpr float kCoarse = 1.0f / 30.0f;
  static constexpr int kSeed = 20261229;

  void SetUp() override {
    EngineTest::SetUp();
    if (windowed) {
      // Set before the attempt, so that TearDown also closes the window when opening it failed and
      // the test is skipped.
      windowOpen_ = true;
      if (!testsupport::OpenOffscreenWindow(1280, 720)) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
    }
    // The asset root is shared by the whole process, so it is kept here for TearDown to put back,
    // and changed before the game registers and starts.
    previousRoot_ = engine::Paths::AssetRoot();
    engine::Paths::SetAssetRoot(assetRoot);
    game::GameBootstrap::RegisterAll();
    ASSERT_TRUE(game::GameBootstrap::Start("Main"));
    StepSeconds(3.0f, kCoarse);
    ASSERT_TRUE(gametests::PassStartScene([this](float seconds) { StepSeconds(seconds, kCoarse); }));
    switcher = Game::Scene::SceneSwitcher::Instance();
    rogue = Game::Rogue::RogueManager::Instance();
    ASSERT_TRUE(switcher && rogue);
    // A manager that the scene already has is used as it is; one is created only where none
    // exists.
    maps = Game::Rogue::MapManager::Instance();
    if (!maps) maps = engine::GameObject::Create("MapManager")->AddComponent<Game::Rogue::MapManager>();
    rogue->mapManager = maps;
    if (!Game::Rogue::SaveManager::Instance())
      engine::GameObject::Create("SaveManager")->AddComponent<Game::Rogue::SaveManager>();
    rogue->saveManager = Game::Rogue::SaveManager::Instance();

    config = std::make_shared<Game::Rogue::MapConfigSO>();
    auto tutorial = Game::Cards::ConfigLoader::FindBattleAsset("tutorial");
    ASSERT_TRUE(tutorial);
    config->WeakEnemyPool = config->StrongEnemyPool = config->EliteEnemyPool = config->BossEnemyPool = {tutorial};
    config->_roomConfigs.TryAdd(ow::MapNodeType::Store, {1, 1, true});
    config->rows = 4;
    config->columns = 3;
    config->OverWorldViewPrefab = game::OverWorldTemplates::CourtGroundTemplate;
    rogue->MapConfigs = {config};
    rogue->LoadNewMap(0);
    // This map whatever the run began with, and a fixed seed, so that every run
    // of the test walks the same map.
    rogue->currentMapConfig = config;
    // InitMap is handed only the seed and the room configurations, so the size, rows first, has to
    // be in place before it.
    maps->mapSize = {config->rows, config->columns};
    maps->InitMap(kSeed, config->_roomConfigs);
    ASSERT_TRUE(maps->GetMap());
    EnterMap();
  }
  void TearDown() override {
    if (windowOpen_) testsupport::CloseOffscreenWindow();
    // Still empty when the test was skipped before the root was saved, and then there is nothing
    // to restore.
    if (!previousRoot_.empty()) engine::Paths::SetAssetRoot(previousRoot_);
    EngineTest::TearDown();
  }

  void Settle() { StepSeconds(6.0f, kCoarse); }
  // Call this after every switch away from the map, as it fetches `scene` and `renderer` anew. A
  // failed assert leaves only this method, so a test body calling it goes on.
  void EnterMap() {
    switcher->Switch(SceneType::OverWorld);
    Settle();
    ASSERT_EQ(switcher->CurrentSceneType, SceneType::OverWorld);
    scene = dynamic_cast<Game::Scene::SceneOverWorld*>(switcher->currentScene.Get());
    ASSERT_TRUE(scene && scene->mapRenderer);
    renderer = scene->mapRenderer.Get();
  }

  ow::Map& Map() const { return *maps->GetMap(); }
  ow::MapNode* Node(int layer, int position) const { return Map().GetLayer(layer)->GetNode(position); }
  // Matches by the node's address, and gives null when the renderer has no entity for it.
  ow::MapNodeEntity* EntityOf(const ow::MapNode* node) const {
    for (auto& [model, entity] : renderer->mapNodeDic)
      if (model == node) return entity.Get();
    return nullptr;
  }
  static engine::Color Body(const ow::MapNodeEntity& entity) {
    return entity.meshRenderer->material()->GetColor("_BaseColor");
  }
  static float ViewScale(const ow::MapNodeEntity& entity) { return entity._view->transform().localScale().x; }
  // Drops the depth. The y runs up from the bottom, so a pixel lookup in a 720 high picture flips
  // it: y 700 is row 720 - 1 - 700 = 19.
  static glm::vec2 ScreenOf(const glm::vec3& world) {
    return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
  }
  void PointAt(const ow::MapNodeEntity& entity, float seconds = 0.5f) {
    engine::Input::MoveMouse(ScreenOf(entity.transform().position()));
    StepSeconds(seconds);
  }
  // Moving, pressing and releasing each get a frame of their own, so that the game sees the button
  // go down and come up in separate frames.
  void Press(glm::vec2 at) {
    engine::Input::MoveMouse(at);
    Step();
    engine::Input::PressMouseButton(0);
    Step();
    engine::Input::ReleaseMouseButton(0);
    Step();
  }
  void Click(const ow::MapNodeEntity& entity) { Press(ScreenOf(entity.transform().position())); }
  // The legend button that names the kind.
  engine::ui::RectTransform* LegendButton(const std::string& name) const {
    // The text must match and its object must be called "Text"; the rect returned is that of its
    // parent. Null when no text fits.
    for (auto* text : engine::FindObjectsOfType<engine::ui::Text>())
      if (text->text() == name && text->gameObject()->name() == "Text")
        return text->transform().parent()->gameObject()->GetComponent<engine::ui::RectTransform>();
    return nullptr;
  }
  static glm::vec2 CentreOf(engine::ui::RectTransform& rect) {
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (10, 20) and (110, 60)
    // give (60, 40).
    const auto corners = rect.GetWorldCorners();
    return glm::vec2((corners[0] + corners[2]) * 0.5f);
  }

  // Set by a test's constructor: the game runs in a real offscreen window, on
  // the content under assetRoot.
  bool windowed = false;
  std::string assetRoot = THORNVALE_TEST_FIXTURES "/battle_game";
  Game::Scene::SceneSwitcher* switcher = nullptr;
  Game::Rogue::RogueManager* rogue = nullptr;
  Game::Rogue::MapManager* maps = nullptr;
  std::shared_ptr<Game::Rogue::MapConfigSO> config;
  // Like the renderer below, not owned here and null until EnterMap has run.
  Game::Scene::SceneOverWorld* scene = nullptr;
  ow::MapRenderer* renderer = nullptr;

 private:
  std::string previousRoot_;
  bool windowOpen_ = false;
};

}  // namespace overworldtests
