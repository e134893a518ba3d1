// The game as it starts, headless: in the close-up view the player drags a pea
// shooter standing on the lawn onto another one, and the two become a repeater
// by the authored merge formulas of the run's player.
#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "battle/states/StateDisplay.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "cards/drag/CardDragReceiver.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "game/OpponentSpeech.h"
#include "support/EngineFixture.h"

namespace {

namespace battle = Game::Scene::Battle;
using Game::Cards::CardType;
using engine::Input;

// The one test below drives the pointer as a player would, with no direct call to the merge, so
// the drag, the drop and the formula lookup are covered in one pass.
class BoardMerge : public testsupport::EngineTest {
 protected:
  // The projected point also carries a depth, which the vec2 drops. Stepping a frame per move lets
  // the game see this position before the next one replaces it.
  void MoveTo(const glm::vec3& world) {
    Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(world)));
    Step();
  }
};

TEST_F(BoardMerge, TwoPlantedPeaShootersDraggedTogetherBecomeARepeater) {
  game::GameBootstrap::RegisterAll();
  // Set before Start(), which builds the scene for the battle named here.
  game::BattleSceneBuilder::SetBattleName("tutorial");
  ASSERT_TRUE(game::GameBootstrap::Start("Main"));
  StepSeconds(3.0f);
  gametests::ClickThroughBattleStart([this](float seconds) { StepSeconds(seconds); });
  auto* manager = battle::BattleManager::Instance();
  auto* lawn = battle::GridManager::Instance();
  ASSERT_TRUE(manager && lawn);
  using Placement = Game::Events::GameEvent::OnCardDisplayPlacementType;
  auto* dragged = Game::Cards::CardFactory::CreateCardAtGrid(CardType::PeaShooter, 0, 1, false, Placement::Normal);
  auto* partner = Game::Cards::CardFactory::CreateCardAtGrid(CardType::PeaShooter, 0, 3, false, Placement::Normal);
  ASSERT_TRUE(dragged && partner);
  ASSERT_TRUE(dragged->GetComponent<Game::Cards::CardDragReceiver>()) << "every board card carries the receiver";
  StepSeconds(1.0f);
  // The tutorial's opponent has something to say about the cards placed.
  gametests::ClickThroughSpeech([this](float seconds) { StepSeconds(seconds); });

  Input::TapKey(engine::KeyCode::W);
  StepSeconds(1.0f);
  ASSERT_TRUE(dynamic_cast<battle::StateDisplay*>(manager->GetFSM().GetCurrentState())) << "the close-up view";

  // Both ends are read before the press, because the dragged card's own position may follow the
  // pointer afterwards.
  const glm::vec3 from = dragged->transform().position();
  const glm::vec3 to = lawn->GetGrid(0, 3)->transform().position();
  Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(from)));
  Input::PressMouseButton(0);
  // The press gets a frame of its own at the start point, so it lands on the card before the
  // pointer leaves it.
  Step();
  // Ten small moves imitate a drag instead of a jump. The float division matters: i = 1 gives 0.1
  // and i = 10 gives exactly 1, the target cell.
  for (int i = 1; i <= 10; ++i) MoveTo(glm::mix(from, to, i / 10.0f));
  Input::ReleaseMouseButton(0);
  StepSeconds(1.0f);

  // The result is read through the cell, not through `dragged` or `partner`, since a merge need
  // not keep either object alive.
  battle::CardGrid* cell = lawn->GetGrid(0, 3);
  ASSERT_TRUE(cell->GetCardDriver());
  EXPECT_EQ(cell->GetCardDriver()->GetCard()->cardData->CardType, CardType::Repeater);
  EXPECT_TRUE(lawn->GetGrid(0, 1)->IsEmpty());
}

}  // namespace
