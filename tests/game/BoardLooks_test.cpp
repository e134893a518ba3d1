// The board of a lawn, a pool, a night and the boss's battle as a player sees it
// in each view, drawn offscreen at 1280 x 720, 800 x 600 and 2560 x 1440 with a
// card on every row, and saved for people to look at in the "board" folder of
// the screenshots: <battle>-<width>x<height>-<view>.png for the overview, the
// close-up the player switches to, the action phase and the enemies' entry.
// Skipped where no GL 3.3 context can be made.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/BattleManager.h"
#include "battle/grid/GridManager.h"
#include "battle/states/StateDisplay.h"
#include "cards/CardFactory.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "game/OpponentSpeech.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

namespace {

namespace battle = Game::Scene::Battle;
using Game::Cards::CardFactory;
using Game::Cards::CardType;

struct Look {
  const char* battle;
  int width;
  int height;
};

class BoardLooks : public testsupport::EngineTest, public ::testing::WithParamInterface<Look> {
 protected:
  void TearDown() override {
    if (windowed_) testsupport::CloseOffscreenWindow();
    EngineTest::TearDown();
  }
  bool StartBattle() {
    windowed_ = true;
    if (!testsupport::OpenOffscreenWindow(GetParam().width, GetParam().height)) return false;
    game::GameBootstrap::RegisterAll();
    game::BattleSceneBuilder::SetBattleName(GetParam().battle);
    if (!game::GameBootstrap::Start("Main")) return false;
    StepSeconds(3.0f);
    gametests::ClickThroughBattleStart([this](float seconds) { StepSeconds(seconds); });
    return battle::BattleManager::Instance() && battle::GridManager::Instance();
  }
  void Shoot(const std::string& view) {
    StepSeconds(0.8f);  // the view's blend
    engine::RenderPipeline::Render();
    const Look& look = GetParam();
    std::error_code ignored;
    std::filesystem::create_directories(engine::Screenshot::Folder() / "board", ignored);
    const std::string name = std::string(look.battle) + "-" + std::to_string(look.width) + "x" +
                             std::to_string(look.height) + "-" + view;
    EXPECT_FALSE(engine::Screenshot::Save("board/" + name).empty());
  }
  // Shows a view above the player's state's own, as the phase and the entry do.
  static engine::VirtualCamera* Raise(const std::string& name, int priority) {
    for (auto* camera : engine::VirtualCamera::All())
      if (camera->gameObject()->name() == name) {
        camera->priority = priority;
        return camera;
      }
    ADD_FAILURE() << "no view " << name;
    return nullptr;
  }

 private:
  bool windowed_ = false;
};

TEST_P(BoardLooks, EveryViewOfTheBoardWithACardOnEveryRow) {
  if (!StartBattle()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  auto* grid = battle::GridManager::Instance();
  for (int row = 0; row < grid->Length(); ++row) {
    const bool enemy = row >= 3;
    const int col = (row * 2) % grid->Width();
    if (grid->GetGrid(row, col)->GetCardDriver()) continue;
    EXPECT_TRUE(CardFactory::CreateCardAtGrid(enemy ? CardType::Zombie_Buckethead : CardType::Repeater, row, col, enemy,
                                              CardFactory::PlacementType::Normal));
  }
  // What the opponent has to say about the cards placed waits for a click.
  StepSeconds(0.5f);
  gametests::ClickThroughSpeech([this](float seconds) { StepSeconds(seconds); });
  Shoot("overview");

  engine::Input::TapKey(engine::KeyCode::W);
  StepSeconds(0.2f);
  auto* manager = battle::BattleManager::Instance();
  EXPECT_TRUE(dynamic_cast<battle::StateDisplay*>(manager->GetFSM().GetCurrentState())) << "W switches to the close-up";
  Shoot("close-up");
  engine::Input::TapKey(engine::KeyCode::S);
  StepSeconds(0.2f);

  for (const char* view : {"BattleCamera", "EnemyCamera"}) {
    engine::VirtualCamera* camera = Raise(view, 300);
    Shoot(view == std::string("BattleCamera") ? "action" : "enemy-entry");
    if (camera) camera->priority = 0;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BoardLooks,
    ::testing::Values(Look{"tutorial", 1280, 720}, Look{"tutorial", 800, 600}, Look{"tutorial", 2560, 1440},
                      Look{"beach_weak_1", 1280, 720}, Look{"beach_weak_1", 800, 600},
                      Look{"beach_weak_1", 2560, 1440}, Look{"night_weak_1", 1280, 720},
                      Look{"night_weak_1", 800, 600}, Look{"night_weak_1", 2560, 1440}, Look{"boss_1", 1280, 720},
                      Look{"boss_1", 800, 600}, Look{"boss_1", 2560, 1440}),
    [](const ::testing::TestParamInfo<Look>& info) {
      return std::string(info.param.battle) + "_" + std::to_string(info.param.width) + "x" +
             std::to_string(info.param.height);
    });

}  // namespace
