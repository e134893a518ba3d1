// Skill cards and the board merge as a player sees them, drawn offscreen and
// saved for people to look at: look-skill-arrow.png (a transfer glove whose
// first pick is made: the chosen plant outlined, the cells it may go to lit
// and the arrow from it to the pointer) and look-merge-preview.png (a pea
// shooter dragged over another: the repeater they would make and its
// description beside the partner). Skipped where no GL 3.3 context can be made.
#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "battle/CardClickReceiver.h"
#include "battle/HandManager.h"
#include "battle/grid/GridManager.h"
#include "battle/states/StateDisplay.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "cards/drag/CardDragReceiver.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "game/OpponentSpeech.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"
#include "usages/Usage_Merge.h"
#include "usages/bases/UBase_HandleOneCardAndOneGrid.h"

namespace {

namespace battle = Game::Scene::Battle;
using engine::Input;
using Game::Cards::CardFactory;
using Game::Cards::CardType;
using Placement = Game::Cards::CardFactory::PlacementType;

// Fixture for tests that play a battle through simulated input and then save a picture.
// StartBattle must succeed before Shoot or PointAt is used, since both need the scene and its
// camera.
class SkillCardLooks : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    // The window goes before the engine teardown, and only if this test tried to open one.
    if (windowed_) testsupport::CloseOffscreenWindow();
    EngineTest::TearDown();
  }
  // False when the window cannot be opened, the scene does not start or one of the two managers is
  // missing; both tests skip on it.
  bool StartBattle() {
    // Set before the attempt, so TearDown also cleans up when opening fails or a later step
    // returns early.
    windowed_ = true;
    if (!testsupport::OpenOffscreenWindow(1280, 720)) return false;
    game::GameBootstrap::RegisterAll();
    game::BattleSceneBuilder::SetBattleName("tutorial");
    if (!game::GameBootstrap::Start("Main")) return false;
    StepSeconds(3.0f);
    gametests::ClickThroughBattleStart([this](float seconds) { StepSeconds(seconds); });
    return battle::BattleManager::Instance() && battle::HandManager::Instance();
  }
  void Shoot(const std::string& name) {
    // Draws the state left by the last step without advancing time, so the saved picture matches
    // what was just asserted.
    engine::RenderPipeline::Render();
    EXPECT_FALSE(engine::Screenshot::Save(name).empty());
  }
  // Projects the world point through the main camera as it stands now, drops the depth and runs
  // one frame so the game sees the pointer there.
  void PointAt(const glm::vec3& world) {
    Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(world)));
    Step();
  }
  bool windowed_ = false;
};

TEST_F(SkillCardLooks, ATwoStepCardShowsItsArrowFromTheFirstPick) {
  if (!StartBattle()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  auto* manager = battle::BattleManager::Instance();
  auto* grid = battle::GridManager::Instance();
  auto* pea = CardFactory::CreateCardAtGrid(CardType::PeaShooter, 1, 0, false, Placement::Normal);
  ASSERT_TRUE(pea);
  StepSeconds(1.0f);
  gametests::ClickThroughSpeech([this](float seconds) { StepSeconds(seconds); });
  auto* hand = battle::HandManager::Instance();
  hand->Join(CardFactory::CreateCard(CardType::TransferHandGlove));
  manager->AddSunCount(10);
  StepSeconds(1.2f);
  // Taken from the end of the hand's list because the glove was the last card to join.
  Game::Cards::CardDriver* glove = hand->GetCardDrivers().back();
  glove->GetComponent<battle::CardClickReceiver>()->OnLeftClick();
  StepSeconds(0.6f);
  auto* display = dynamic_cast<battle::StateDisplay*>(manager->GetFSM().GetCurrentState());
  // The cast gives null in any other battle state, so this stops the test before the first pick if
  // the click did not select the glove.
  ASSERT_TRUE(display && display->target.Get() == glove);
  PointAt(grid->GetGrid(1, 0)->transform().position());
  // Press and release each get their own frame, so that both edges of the click are seen.
  Input::PressMouseButton(0);
  Step();
  Input::ReleaseMouseButton(0);
  Step();
  ASSERT_EQ(display->target.Get(), glove) << "kept for the second pick";
  // Ten frames of hovering over the target cell with no press: the second pick stays open, which
  // keeps the arrow up for the picture.
  for (int i = 0; i < 10; ++i) PointAt(grid->GetGrid(1, 4)->transform().position());
  auto* usage = dynamic_cast<Game::Cards::Usage::UBase_HandleOneCardAndOneGrid*>(glove->GetCard()->Usage());
  ASSERT_TRUE(usage && usage->indicator);
  Shoot("look-skill-arrow");
}

TEST_F(SkillCardLooks, DraggingACardOverAPartnerPreviewsTheMerge) {
  if (!StartBattle()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  auto* grid = battle::GridManager::Instance();
  auto* dragged = CardFactory::CreateCardAtGrid(CardType::PeaShooter, 0, 1, false, Placement::Normal);
  auto* partner = CardFactory::CreateCardAtGrid(CardType::PeaShooter, 1, 3, false, Placement::Normal);
  ASSERT_TRUE(dragged && partner);
  StepSeconds(1.0f);
  gametests::ClickThroughSpeech([this](float seconds) { StepSeconds(seconds); });
  Input::TapKey(engine::KeyCode::W);
  StepSeconds(1.0f);

  // Both ends are copied before the press, because the card's own position may change once it is
  // dragged.
  const glm::vec3 from = dragged->transform().position();
  const glm::vec3 to = grid->GetGrid(1, 3)->transform().position();
  Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(from)));
  Input::PressMouseButton(0);
  Step();
  // Moves in tenths, one frame each: i = 1 gives 0.1 of the way, i = 5 the middle and i = 10
  // exactly the partner's cell. The float divisor matters, as whole-number division would give 0
  // until the last step.
  for (int i = 1; i <= 10; ++i) PointAt(glm::mix(from, to, i / 10.0f));
  // The button stays down while time passes, so the card is still being dragged when the preview
  // is checked and drawn.
  StepSeconds(0.6f);
  auto* receiver = dragged->GetComponent<Game::Cards::CardDragReceiver>();
  auto* merge = receiver ? dynamic_cast<Game::Cards::Usage::Usage_Merge*>(receiver->Usage_merge()) : nullptr;
  ASSERT_TRUE(merge && merge->MergeTipUI && merge->MergeTipUIText) << "the preview shows";
  Shoot("look-merge-preview");
  // Let go only after the picture is saved, since dropping the card ends the drag.
  Input::ReleaseMouseButton(0);
  StepSeconds(1.0f);
}

}  // namespace
