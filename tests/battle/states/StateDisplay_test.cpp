/*
 * Drives the battle's close-up state through simulated mouse and key input and checks what
 * picking, cancelling, playing, dragging and ending the turn leave behind. The fixture builds a
 * running battle with a camera over the board, four cards in hand and one sun. A test picks a card
 * through its click receiver, moves the mouse by projecting world points to the screen, and steps
 * frames so that the state can react to the input. Outcomes are read from the current state, the
 * picked target, the card's index in the hand and the shared usage log, whose order tells a play
 * from a cancel.
 */
#include "battle/states/StateDisplay.h"

#include <glm/gtc/quaternion.hpp>

#include "battle/states/BattleStatesSupport.h"
#include "battle/IDraggable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"

namespace battletests {
namespace {

using BattleStart = EventDefine_Game::OnBattleStartCoroutine;
using Log = std::vector<std::string>;

// A board object the player may drag, as the drag receivers of cards will be.
class RecordingDraggable : public engine::Behaviour, public battle::IDraggable {
 public:
  // One entry per callback, in order of arrival, so the number of "drag" entries also shows how
  // many frames the drag was stepped.
  Log calls;
  // Returned by IsDraggable, so a test can refuse drags on the same object halfway through.
  bool draggable = true;
  engine::GameObject* GetObject() override { return gameObject(); }
  void OnBeginDrag() override { calls.push_back("begin"); }
  void OnDrag() override { calls.push_back("drag"); }
  void OnEndDrag() override { calls.push_back("end"); }
  bool IsDraggable() override { return draggable; }
};

class DisplayStateTest : public BattleStatesTest {
 protected:
  void SetUp() override {
    BattleStatesTest::SetUp();
    BuildBattle();
    engine::World::BeginBatch();
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag(engine::Camera::kMainTag);
    const glm::vec3 at = grid->GetGrid(2, 2)->transform().position();
    // The eye sits nine units above cell (2, 2) and four back. The step back matters: a view
    // straight down would be parallel to the up vector given below, and the rotation would have no
    // defined right axis.
    const glm::vec3 from = at + glm::vec3(0.0f, 9.0f, -4.0f);
    eye->transform().SetPosition(from);
    eye->transform().SetRotation(glm::quatLookAtLH(glm::normalize(at - from), glm::vec3(0, 1, 0)));
    eye->AddComponent<engine::Camera>();
    engine::World::EndBatch();
    // Two quiet waves: the battle stays on through the turns the tests end.
    StartBattle(ConfigWithWaves({battle::BattleConfig::Turn{}, battle::BattleConfig::Turn{}}));
    // Hand indexes follow this order: 0 to 2 are pea shooters, which the tests pick, and 3 is the
    // sunflower, which serves as the card that costs too much.
    for (CardType type : {CardType::PeaShooter, CardType::PeaShooter, CardType::PeaShooter, CardType::Sunflower}) {
      CardDriver* driver = Game::Cards::CardFactory::CreateCardDriver(Make(type));
      ASSERT_NE(driver, nullptr);
      hand->Join(driver);
    }
    // Clearing first makes the balance exactly one, whatever the start of the battle gave.
    manager->ClearSunCount();
    manager->AddSunCount(1);
    StepSeconds(1.0f);
  }

  CardDriver* HandCard(int index) { return hand->GetCardDrivers().at(index); }
  // Needs a main camera, which SetUp creates. The depth of the projected point is dropped, and the
  // step lets the state see the new mouse position before a button goes down.
  void PointAt(const glm::vec3& world) {
    engine::Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(world)));
    Step();
  }
  void PointAtNothing() {
    engine::Input::MoveMouse(glm::vec2(2.0f, 2.0f));
    Step();
  }
  // Press and release get a frame each, so a click takes two frames and the state sees the button
  // both down and up.
  void Click(int button) {
    engine::Input::PressMouseButton(button);
    Step();
    engine::Input::ReleaseMouseButton(button);
    Step();
  }
  // Picks the hand card at `index` as its click receiver does.
  CardDriver* Pick(int index) {
    // Fetched before the click, because a picked card leaves the hand and the same index would
    // then name another card.
    CardDriver* card = HandCard(index);
    card->GetComponent<battle::CardClickReceiver>()->OnLeftClick();
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns a card.
    EXPECT_EQ(Current(), display);
    EXPECT_EQ(display->target.Get(), card);
    return card;
  }
};

TEST_F(DisplayStateTest, AnUnaffordableCardShakesWithTheErrorSoundAndNothingElseChanges) {
  CardDriver* dear = HandCard(3);
  ASSERT_GT(dear->GetCard()->cardData->SunCost, manager->GetSunCount());
  dear->GetComponent<battle::CardClickReceiver>()->OnLeftClick();
  const Log& effects = ViewOf(*dear).effects;
  EXPECT_EQ(std::count(effects.begin(), effects.end(), "shake"), 1);
  const auto clips = PlayingClips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), "buzz"), clips.end()) << "the \"error\" sound";
  EXPECT_EQ(Current(), stateDefault);
  EXPECT_EQ(hand->GetCardIndex(dear), 3);
  // An empty log shows that the usage was not even entered, so nothing had to be rolled back.
  EXPECT_TRUE(RecordingUsage::log.empty());
  // A few more frames catch a state change that would come late.
  StepFrames(5);
  EXPECT_EQ(Current(), stateDefault);
}

TEST_F(DisplayStateTest, AClickSoonAfterPickingIsIgnoredAndALaterClickOffEveryCellCancels) {
  CardDriver* card = Pick(1);
  EXPECT_EQ(hand->GetCardIndex(card), -1) << "picked cards leave the hand";
  PointAt(grid->GetGrid(0, 2)->transform().position());
  Click(0);
  // Guards the test itself: the frames stepped by PointAt and Click must still lie within the cool
  // down, or the two checks below would prove nothing about ignored clicks.
  ASSERT_LT(engine::Time::time - display->EnterCoolDown, battle::StateDisplay::ClickCoolDownSeconds);
  EXPECT_EQ(RecordingUsage::log, (Log{"enter"})) << "the pick's own click";
  EXPECT_EQ(display->target.Get(), card);

  // Waits out the cool down, so the next click counts. It lands off the cells and therefore
  // cancels the pick.
  StepSeconds(0.3f);
  PointAtNothing();
  Click(0);
  EXPECT_EQ(RecordingUsage::log, (Log{"enter", "exit"}));
  EXPECT_EQ(display->target.Get(), nullptr);
  EXPECT_EQ(hand->GetCardIndex(card), 1);
  // Cancelling drops the card but does not leave the close-up.
  EXPECT_EQ(Current(), display);
}

TEST_F(DisplayStateTest, AClickOnACellPlaysThePickedCardAndTheStateStays) {
  Pick(0);
  // Without this wait the click on the cell would be swallowed as part of the pick.
  StepSeconds(0.3f);
  PointAt(grid->GetGrid(0, 2)->transform().position());
  Click(0);
  StepFrames(3);
  // The "play" between "enter" and "exit" is what tells this run from a cancel, which logs the
  // outer two alone.
  EXPECT_EQ(RecordingUsage::log, (Log{"enter", "play", "exit"}));
  EXPECT_EQ(display->target.Get(), nullptr);
  EXPECT_EQ(Current(), display);
}

TEST_F(DisplayStateTest, ARightClickPutsThePickedCardBackAtItsIndexAndASecondOneLeavesTheCloseUp) {
  for (int index : {0, 1, 2}) {
    SCOPED_TRACE(index);
    // The log is static and would otherwise carry the entries of the previous round.
    RecordingUsage::log.clear();
    CardDriver* card = Pick(index);
    // No wait is needed here: unlike a left click, a right click is accepted straight after the
    // pick.
    Click(1);
    EXPECT_EQ(RecordingUsage::log, (Log{"enter", "exit"}));
    EXPECT_EQ(hand->GetCardIndex(card), index);
    EXPECT_EQ(display->target.Get(), nullptr);
    EXPECT_EQ(Current(), display);
  }
  // With no card picked any more, the same button now leaves the close-up.
  Click(1);
  EXPECT_EQ(Current(), stateDefault);
}

TEST_F(DisplayStateTest, BoardCardsAreDraggedOnlyWhenDraggableAndOnlyWithNoCardPicked) {
  engine::World::BeginBatch();
  engine::GameObject* object = engine::GameObject::Create("Draggable");
  object->SetLayer(engine::LayerMask::Define("Card"));
  object->AddComponent<engine::BoxCollider>()->size = glm::vec3(0.8f, 0.1f, 0.8f);
  auto* draggable = object->AddComponent<RecordingDraggable>();
  engine::World::EndBatch();
  // Raised a little above its cell, so that the pointer aimed at it meets its collider above the
  // board.
  object->transform().SetPosition(grid->GetGrid(1, 1)->transform().position() + glm::vec3(0, 0.2f, 0));
  // Enters the close-up without picking a card, which is the condition for dragging.
  engine::Input::TapKey(engine::KeyCode::W);
  Step();
  ASSERT_EQ(Current(), display);
  // Three held frames give "begin", "drag", "drag". The first frame after the release gives "end",
  // and the second shows that nothing follows.
  auto drag = [&] {
    PointAt(object->transform().position());
    engine::Input::PressMouseButton(0);
    StepFrames(3);
    engine::Input::ReleaseMouseButton(0);
    StepFrames(2);
  };

  drag();
  EXPECT_EQ(draggable->calls, (Log{"begin", "drag", "drag", "end"}));
  draggable->calls.clear();
  draggable->draggable = false;
  drag();
  EXPECT_TRUE(draggable->calls.empty()) << "not draggable now";
  draggable->draggable = true;
  Pick(0);
  // Past the cool down, so the missing drag below is due to the picked card and not to an ignored
  // press.
  StepSeconds(0.3f);
  drag();
  EXPECT_TRUE(draggable->calls.empty()) << "a picked card takes the clicks";
}

// The close-up stops stepping the drag when it is left; a drag still held
// then would keep its card lifted through the action phase.
TEST_F(DisplayStateTest, EndingTheTurnMidDragEndsTheDrag) {
  engine::World::BeginBatch();
  engine::GameObject* object = engine::GameObject::Create("Draggable");
  object->SetLayer(engine::LayerMask::Define("Card"));
  object->AddComponent<engine::BoxCollider>()->size = glm::vec3(0.8f, 0.1f, 0.8f);
  auto* draggable = object->AddComponent<RecordingDraggable>();
  engine::World::EndBatch();
  object->transform().SetPosition(grid->GetGrid(1, 1)->transform().position() + glm::vec3(0, 0.2f, 0));
  engine::Input::TapKey(engine::KeyCode::W);
  Step();
  ASSERT_EQ(Current(), display);
  PointAt(object->transform().position());
  engine::Input::PressMouseButton(0);
  StepFrames(2);
  ASSERT_EQ(draggable->calls, (Log{"begin", "drag"}));
  // The turn ends while the button is still held down.
  engine::Input::TapKey(engine::KeyCode::Space);
  Step();
  ASSERT_EQ(Current(), stateBattle);
  EXPECT_EQ(draggable->calls.back(), "end");
  engine::Input::ReleaseMouseButton(0);
  ASSERT_TRUE(StepUntilSequenceIdle(60.0f));
  // Counted after the release and the whole action phase: leaving the state has already ended the
  // drag, so letting go of the button must not add a second "end".
  const auto ends = std::count(draggable->calls.begin(), draggable->calls.end(), "end");
  EXPECT_EQ(ends, 1);
  // The next press starts a new drag rather than finishing a stale one.
  engine::Input::TapKey(engine::KeyCode::W);
  Step();
  draggable->calls.clear();
  PointAt(object->transform().position());
  engine::Input::PressMouseButton(0);
  Step();
  EXPECT_EQ(draggable->calls, (Log{"begin"}));
  engine::Input::ReleaseMouseButton(0);
  StepFrames(2);
}

TEST_F(DisplayStateTest, EndingTheTurnWithACardPickedCancelsItFullyBeforeThePhaseBegins) {
  CardDriver* card = Pick(2);
  Log usageAtStart;
  // A value GetCardIndex does not give for a missing card, which is -1, so -2 at the end would
  // mean that the listener did not run.
  int indexAtStart = -2;
  // Takes a snapshot at the moment the battle phase starts. Checking after the phase would not
  // show whether the cancel came before it. The lambda writes to locals by reference, so the
  // sequence has to finish inside this test, as the wait below makes sure.
  Quillmoor::Event::EventMgrCoroutine::AddListener<BattleStart>(
      [&](BattleStart*) -> engine::Routine {
        usageAtStart = RecordingUsage::log;
        indexAtStart = hand->GetCardIndex(card);
        co_return;
      },
      1000);
  engine::Input::TapKey(engine::KeyCode::Space);
  Step();
  ASSERT_EQ(Current(), stateBattle);
  EXPECT_EQ(display->target.Get(), nullptr);
  ASSERT_TRUE(StepUntilSequenceIdle(60.0f));
  EXPECT_EQ(usageAtStart, (Log{"enter", "exit"})) << "the usage's marks are cleared";
  EXPECT_EQ(indexAtStart, 2) << "and the card is back in its place";
}

}  // namespace
}  // namespace battletests
