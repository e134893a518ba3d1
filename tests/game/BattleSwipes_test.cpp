// Vertical swipes on the battle scene as a phone player makes them: the view
// turns only for a swipe that does not start over the heads-up display nor on a
// card that can be dragged, and only for the finger followed.
#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "battle/BattleUImanager.h"
#include "battle/MobileBattleInput.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "cards/drag/CardDragReceiver.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "game/OpponentSpeech.h"
#include "support/EngineFixture.h"

namespace {

namespace battle = Game::Scene::Battle;
using engine::Input;
using engine::Touch;
using engine::TouchPhase;

class BattleSwipes : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::GameBootstrap::RegisterAll();
    game::BattleSceneBuilder::SetBattleName("tutorial");
    ASSERT_TRUE(game::GameBootstrap::Start("Main"));
    StepSeconds(3.0f);
    gametests::ClickThroughBattleStart([this](float seconds) { StepSeconds(seconds); });
  }
  // Whether the frame a finger lifts reads a forward swipe.
  bool Lift(int finger, glm::vec2 at) {
    Input::SetTouch({finger, at, {0, 0}, TouchPhase::Ended});
    Step();
    return battle::MobileBattleInput::Forward();
  }
  void Begin(int finger, glm::vec2 at) {
    Input::SetTouch({finger, at, {0, 0}, TouchPhase::Began});
    Step();
  }
  void Lift() {
    Input::ClearTouches();
    Step();
  }
  // An upward swipe of 200 pixels from the point.
  bool SwipeUpFrom(glm::vec2 start) {
    Begin(0, start);
    const bool forward = Lift(0, start + glm::vec2(0, 200));
    Lift();
    return forward;
  }
};

TEST_F(BattleSwipes, ASwipeBegunOverTheInterfaceOrOnADraggableCardIsIgnored) {
  const glm::vec2 screen = engine::Camera::main()->pixelSize();
  EXPECT_TRUE(SwipeUpFrom({screen.x * 0.1f, screen.y * 0.3f})) << "from the desk beside the board";

  // Over the end-turn button.
  engine::GameObject* button = battle::BattleManager::Instance()->uiManager->EndTurnButton.Get();
  ASSERT_TRUE(button);
  const auto corners = engine::ui::EnsureRect(button)->GetWorldCorners();
  const glm::vec2 overButton = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
  EXPECT_FALSE(SwipeUpFrom(overButton)) << "begun over the interface";

  // On a friendly card standing on the lawn, clear of the hand, which can be dragged.
  Game::Cards::CardDriver* card = Game::Cards::CardFactory::CreateCardAtGrid(
      Game::Cards::CardType::NutsWall, 2, 0, false, Game::Cards::CardFactory::PlacementType::Normal);
  ASSERT_TRUE(card);
  StepSeconds(1.0f);
  ASSERT_TRUE(card->GetComponent<Game::Cards::CardDragReceiver>()->IsDraggable());
  const glm::vec2 onCard = glm::vec2(engine::Camera::main()->WorldToScreenPoint(card->Position()));
  EXPECT_FALSE(SwipeUpFrom(onCard)) << "begun on a draggable card";
}

TEST_F(BattleSwipes, ASecondFingerTakesOverTheSwipe) {
  const glm::vec2 screen = engine::Camera::main()->pixelSize();
  const glm::vec2 a{screen.x * 0.1f, screen.y * 0.3f}, b{screen.x * 0.12f, screen.y * 0.25f};
  Begin(0, a);
  Begin(1, b);
  EXPECT_FALSE(Lift(0, a + glm::vec2(0, 200))) << "the first finger is no longer followed";
  EXPECT_TRUE(Lift(1, b + glm::vec2(0, 200)));
  Lift();
}

}  // namespace
