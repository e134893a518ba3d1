// Dragging cards that stand on the lawn: who may be picked up, what a drop on a
// cell does (merge, move or spring back), and how the carried card follows the
// pointer and leans into its motion. Driven through the drag router with the
// scripted mouse, as the battle's display state drives it.
#include <gmock/gmock.h>
#include "cards/describe/IDescriber.h"

#include <cmath>

#include "cards/drag/CardDragReceiverOverWorld.h"
#include "usages/BoardDragSupport.h"
#include "usages/Usage_Merge.h"

namespace dragtests {
namespace {

using Msg = Game::Events::GameEvent::GameEventMessage;
using Quillmoor::Event::EventMgr;

// The angle of the turn that leads from b to a, in degrees. Both are normalised first, because the
// angle is taken from the w part, which is the cosine of half the angle only in a unit quaternion.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(glm::angle(glm::normalize(a) * glm::inverse(glm::normalize(b))));
}

class CardDragReceiverTest : public BoardDragTest {
 protected:
  void SetUp() override {
    BoardDragTest::SetUp();
    BuildTable();
  }
};

TEST_F(CardDragReceiverTest, OnlyAFriendlyCardStandingInBattleIsPickedUp) {
  CardDriver* enemy = Plant(CardType::NormalZombie, 4, 0, true);
  CardDriver* inHand = Game::Cards::CardFactory::CreateCardDriver(Make(CardType::PeaShooter));
  hand->Join(inHand);
  CardDriver* loose = Game::Cards::CardFactory::CreateCardDriver(Make(CardType::PeaShooter));
  // Only its position is over a cell. It never joined the grid, so its state stays Default, and
  // lying above the lawn is not enough to be picked up.
  loose->transform().SetPosition(Cell(2, 4)->transform().position());
  CardDriver* friendly = Plant(CardType::PeaShooter, 0, 0);
  ASSERT_EQ(inHand->cardStateType, Game::Cards::CardStateType::InHand);
  ASSERT_EQ(loose->cardStateType, Game::Cards::CardStateType::Default);

  struct Row {
    const char* what;
    CardDriver* driver;
    bool draggable;
  };
  for (const Row& row : {Row{"enemy", enemy, false}, Row{"in the hand", inHand, false},
                         Row{"in no state", loose, false}, Row{"friendly on the lawn", friendly, true}}) {
    // The receiver's own answer and the router's behaviour are checked apart, since the router has
    // to find the card under the pointer and then respect that answer.
    EXPECT_EQ(ReceiverOf(row.driver)->IsDraggable(), row.draggable) << row.what;
    Press(row.driver->transform().position());
    EXPECT_EQ(router->capturedTarget != nullptr, row.draggable) << row.what;
    Release();
    // Time for a released card to get home before the next row presses.
    StepSeconds(0.5f);
  }
}

TEST_F(CardDragReceiverTest, ACardThatCannotMoveSpringsBackFromAnEmptyCell) {
  CardDriver* pea = Plant(CardType::PeaShooter, 0, 0);
  // Taken before the press, because the card leaves this place and tilts as soon as it is carried.
  const glm::vec3 home = pea->transform().position();
  const glm::quat upright = pea->transform().rotation();
  Press(home);
  // Five frames, at 0.2, 0.4 and so on up to the whole way, so the card has motion from frame to
  // frame to lean into.
  for (int i = 1; i <= 5; ++i) PointAt(glm::mix(home, Cell(1, 2)->transform().position(), i / 5.0f));
  EXPECT_GT(glm::distance(pea->transform().position(), home), 1.0f) << "carried under the pointer";
  EXPECT_GT(DegreesBetween(pea->transform().rotation(), upright), 1.0f) << "leaning into the motion";
  Release();
  EXPECT_LT(DegreesBetween(pea->transform().rotation(), upright), 0.01f) << "the rotation returns at once";
  // Unlike the rotation, the position eases back and needs time. The cell kept its card
  // throughout, so only the object has to return.
  StepSeconds(0.4f);
  EXPECT_LT(glm::distance(pea->transform().position(), home), 1e-4f);
  EXPECT_EQ(Cell(0, 0)->GetCardDriver(), pea);
  EXPECT_TRUE(Cell(1, 2)->IsEmpty());
}

TEST_F(CardDragReceiverTest, DroppedOnAPartnerTheTwoMergeOnThePartnersCell) {
  CardDriver* dragged = Plant(CardType::PeaShooter, 0, 0);
  CardDriver* partner = Plant(CardType::PeaShooter, 0, 3);
  // The sunflower's formula with the pea shooter starts locked, which makes it a card that is no
  // partner.
  CardDriver* stranger = Plant(CardType::Sunflower, 1, 1);
  std::vector<Msg::OnCardMerged> merges;
  int used = 0;
  // The message is copied, so its card pointers can still be compared after the event is over.
  EventMgr::AddListener<Msg::OnCardMerged>([&](Msg::OnCardMerged* m) { merges.push_back(*m); });
  EventMgr::AddListener<Msg::OnCardUsed>([&](Msg::OnCardUsed*) { ++used; });
  // Both cards are noted before the drop, since the dragged driver is destroyed by it and could
  // not be asked afterwards.
  Card* draggedCard = dragged->GetCard();
  Card* partnerCard = partner->GetCard();
  engine::Ref<CardDriver> draggedRef(dragged);

  Press(dragged->transform().position());
  EXPECT_TRUE(View(partner).dotted) << "a partner is marked while the drag lasts";
  // Compared with the colour of a fresh usage, so the test holds no colour value of its own.
  EXPECT_EQ(View(partner).dottedColor, Game::Cards::Usage::Usage_Merge().unSelectedColor);
  EXPECT_FALSE(View(stranger).dotted);
  const glm::vec3 from = dragged->transform().position();
  for (int i = 1; i <= 5; ++i) PointAt(glm::mix(from, Cell(0, 3)->transform().position(), i / 5.0f));
  engine::Input::ReleaseMouseButton(0);
  Step();

  // The merge is announced within the frame of the release, while the objects on the lawn need the
  // half second further down to catch up.
  ASSERT_EQ(merges.size(), 1u);
  // The card that stays in place is A and the one dropped on it is B.
  EXPECT_EQ(merges[0].sourceCardA, partnerCard);
  EXPECT_EQ(merges[0].sourceCardB, draggedCard);
  EXPECT_TRUE(merges[0].isInBattle);
  EXPECT_EQ(used, 0) << "a card already on the board pays nothing";
  EXPECT_THAT(PlayingClips(), testing::Contains("plant"));
  StepSeconds(0.5f);
  EXPECT_FALSE(draggedRef) << "the dragged card leaves";
  EXPECT_EQ(TypeOn(0, 3), CardType::Repeater);
  // The card on the cell is the very one the message announced, not a second one of the same type.
  EXPECT_EQ(Cell(0, 3)->GetCardDriver()->GetCard(), merges[0].mergedCard);
  EXPECT_TRUE(Cell(0, 0)->IsEmpty());
  EXPECT_FALSE(View(stranger).dotted);
}

// A tooltip host that counts the windows of the merge preview it hands out.
class PreviewHost : public Game::UI::IDescriber {
 public:
  // Keeps the lines it is asked to show. The list may be null, in which case nothing is added.
  struct TextWindow : Game::UI::IDescriptionWindow {
    // Turns null when the preview destroys the window's object, which is how Live tells open
    // windows from closed ones.
    engine::Ref<engine::GameObject> object;
    std::vector<std::string> lines;
    void Show(const std::vector<Game::UI::DescriberMessage>* messages) override {
      if (messages)
        for (const auto& m : *messages) lines.push_back(m.Content);
    }
    void Show(const Game::UI::DescriberMessage& message) override { lines.push_back(message.Content); }
    void SetPos(engine::Transform*, const glm::vec3&) override {}
    void Hide() override {}
    void SetScale(float) override {}
    bool IsShowingFor(const engine::Transform*) const override { return false; }
    engine::GameObject* WindowObject() override { return object.Get(); }
  };
  struct CardWindow : Game::UI::ICardPreviewWindow {
    engine::Ref<engine::GameObject> object;
    // Shares ownership, so the merged card can still be examined after the preview has let go of
    // it.
    std::shared_ptr<Card> shown;
    void Show(std::shared_ptr<Card> card) override { shown = std::move(card); }
    void SetPos(engine::Transform*, const glm::vec3&) override {}
    void Hide() override {}
    engine::GameObject* WindowObject() override { return object.Get(); }
  };
  // The host owns the window records and hands out plain pointers. Each record is allocated by
  // itself, so those pointers stay valid when the list grows. Records stay after their objects are
  // gone, so the sizes count the windows ever made.
  std::vector<std::unique_ptr<TextWindow>> texts;
  std::vector<std::unique_ptr<CardWindow>> cards;
  Game::UI::IDescriptionWindow* MainWindow() override { return nullptr; }
  Game::UI::IDescriptionWindow* TryGetMainWindow() override { return nullptr; }
  Game::UI::IDescriptionWindow* CreateDescriptionWindow() override {
    texts.push_back(std::make_unique<TextWindow>());
    // A real object for the preview to destroy; without it the window would never count as live.
    texts.back()->object = engine::GameObject::Create("MergeTipText");
    return texts.back().get();
  }
  Game::UI::ICardPreviewWindow* CreateDescriptionWindowForCrd() override {
    cards.push_back(std::make_unique<CardWindow>());
    cards.back()->object = engine::GameObject::Create("MergeTip");
    return cards.back().get();
  }
  // Windows not yet destroyed.
  int Live() const {
    // Each comparison adds 1 for a window whose object still exists and 0 for one that is gone.
    int live = 0;
    for (const auto& w : texts) live += w->object.Get() != nullptr;
    for (const auto& w : cards) live += w->object.Get() != nullptr;
    return live;
  }
};

TEST_F(CardDragReceiverTest, HoveringAPartnerPreviewsTheMergedCardOnce) {
  // Declared before the service that points to it, so it is destroyed after the service has been
  // taken down.
  PreviewHost host;
  Quillmoor::ScopedService<Game::UI::IDescriber> installed(&host);
  CardDriver* dragged = Plant(CardType::PeaShooter, 0, 0);
  Plant(CardType::PeaShooter, 0, 3);
  Plant(CardType::Sunflower, 1, 1);
  Press(dragged->transform().position());
  const glm::vec3 from = dragged->transform().position();
  for (int i = 1; i <= 5; ++i) PointAt(glm::mix(from, Cell(0, 3)->transform().position(), i / 5.0f));
  // A second frame on the same partner, which must not open another pair of windows.
  PointAt(Cell(0, 3)->transform().position());
  ASSERT_EQ(host.cards.size(), 1u) << "hovering the same partner again keeps one preview";
  ASSERT_EQ(host.texts.size(), 1u);
  EXPECT_EQ(host.cards[0]->shown->cardData->CardType, CardType::Repeater);
  EXPECT_FALSE(host.texts[0]->lines.empty()) << "the merged card's description";
  EXPECT_EQ(host.Live(), 2);
  // Onto a card it cannot merge with: the preview goes.
  PointAt(Cell(1, 1)->transform().position());
  // One more frame, so that the destroyed windows are really gone when they are counted.
  Step();
  EXPECT_EQ(host.Live(), 0);
  Release();
}

TEST_F(CardDragReceiverTest, AMovableCardMovesToAnEmptyCellAndMergesOnAPartner) {
  CardDriver* flower = Plant(CardType::Sunflower, 0, 0);
  Plant(CardType::PeaShooter, 0, 4);
  DragAndDrop(flower, Cell(1, 2)->transform().position());
  StepSeconds(0.5f);
  EXPECT_EQ(Cell(1, 2)->GetCardDriver(), flower) << "moved by its own usage";
  EXPECT_TRUE(Cell(0, 0)->IsEmpty());

  // Its formula with the pea shooter is locked until the run unlocks it.
  DragAndDrop(flower, Cell(0, 4)->transform().position());
  StepSeconds(0.5f);
  // The cell is taken, so the flower cannot move there, and the formula is locked, so it cannot
  // merge. It returns to the cell it moved to, not to the one it was planted on.
  EXPECT_EQ(Cell(1, 2)->GetCardDriver(), flower);
  EXPECT_EQ(TypeOn(0, 4), CardType::PeaShooter);
  // The drag asks the same registry through the service, so the next drop already finds the
  // formula open.
  ASSERT_TRUE(formulas->UnlockFormulaByTypes(CardType::Sunflower, CardType::PeaShooter));
  DragAndDrop(flower, Cell(0, 4)->transform().position());
  StepSeconds(0.5f);
  EXPECT_EQ(TypeOn(0, 4), CardType::Repeater);
  EXPECT_TRUE(Cell(1, 2)->IsEmpty());
}

TEST_F(CardDragReceiverTest, AClickAfterADragOverACellDropsOnNoCell) {
  CardDriver* pea = Plant(CardType::PeaShooter, 0, 0);
  const glm::vec3 home = pea->transform().position();
  DragAndDrop(pea, Cell(1, 2)->transform().position());
  StepSeconds(0.5f);
  // The pea shooter cannot move, so the first drag only leaves behind a cell it ended over.
  ASSERT_EQ(Cell(0, 0)->GetCardDriver(), pea);
  // A partner comes to the cell the last drag ended over; a press and release
  // with no drag frame between them points at no cell.
  CardDriver* partner = Plant(CardType::PeaShooter, 1, 2);
  Press(home);
  EXPECT_TRUE(View(partner).dotted);
  Release();
  EXPECT_FALSE(View(partner).dotted) << "the drop clears the marks";
  StepSeconds(0.5f);
  // Had the cell of the earlier drag been remembered, this release would have merged the two and
  // left a repeater on 1,2.
  EXPECT_EQ(Cell(0, 0)->GetCardDriver(), pea);
  EXPECT_EQ(TypeOn(1, 2), CardType::PeaShooter);
}

TEST_F(CardDragReceiverTest, OutsideBattleACardIsCarriedAndAlwaysSpringsBack) {
  engine::World::BeginBatch();
  engine::GameObject* object = engine::GameObject::Create("OverWorldCard");
  auto* receiver = object->AddComponent<Game::Cards::CardDragReceiverOverWorld>();
  engine::World::EndBatch();
  const glm::vec3 home = Cell(0, 0)->transform().position() + glm::vec3(0.0f, 0.3f, 0.0f);
  object->transform().SetPosition(home);
  EXPECT_TRUE(receiver->IsDraggable());
  // The drag is called by hand, because this object has no collider for the router to find.
  receiver->OnBeginDrag();
  PointAt(Cell(2, 2)->transform().position());
  receiver->OnDrag();
  EXPECT_GT(glm::distance(object->transform().position(), home), 1.0f);
  receiver->OnEndDrag();
  // The way back takes time here too, so the position is compared only after it.
  StepSeconds(0.4f);
  EXPECT_LT(glm::distance(object->transform().position(), home), 1e-4f);
}

// The card following the pointer, one drag frame at a time.
class CardTiltTest : public CardDragReceiverTest {
 protected:
  void SetUp() override {
    CardDragReceiverTest::SetUp();
    pea = Plant(CardType::PeaShooter, 0, 2);
    // Where the card lies before it is lifted. The pointer positions of the tilt tests are all
    // measured from here.
    at = pea->transform().position();
    // Held still over the card until it floats level under the pointer.
    Press(at);
    // Long frames without motion let the lift finish and any lean die away, so each test starts
    // from a level card.
    for (int i = 0; i < 3; ++i) PointAt(at, 0.25f);
  }
  CardDriver* pea = nullptr;
  glm::vec3 at{0.0f};
};

TEST_F(CardTiltTest, ThePointerOffTheDeskLeavesTheCardAsItWas) {
  // A move first, so that the card is displaced before the pointer leaves, and staying as it was
  // differs from returning to the start.
  PointAt(at + glm::vec3(0.3f, 0.0f, 0.0f), 0.25f);
  const glm::vec3 position = pea->transform().position();
  const glm::quat rotation = pea->transform().rotation();
  // The desk reaches 4.5 units to each side of its middle, so 40 units away the pointer meets no
  // desk. Position and rotation are compared exactly, since neither may be written in that frame.
  PointAt(at + glm::vec3(40.0f, 0.0f, 0.0f));
  EXPECT_EQ(pea->transform().position(), position);
  EXPECT_EQ(pea->transform().rotation(), rotation);
}

TEST_F(CardTiltTest, TheLeanGrowsAsTheTimeScaleFallsUpToItsLimit) {
  struct Row {
    float timeScale;
    float sideways;  // world units in one frame
    float degrees;   // the lean around the forward axis
  };
  // The lean is 1000 degrees for each unit moved in the frame, divided by the time scale and
  // limited to 30 either way. 0.012 gives 12 degrees at full speed and 24 at half; 0.02 at half
  // speed would be 40 and stops at 30; -0.05 would be -50 and stops at -30.
  for (const Row& row :
       {Row{1.0f, 0.012f, 12.0f}, Row{0.5f, 0.012f, 24.0f}, Row{0.5f, 0.02f, 30.0f}, Row{1.0f, -0.05f, -30.0f}}) {
    // Back to full speed and level, or the lean of the row before would be mixed into this one.
    engine::Time::timeScale = 1.0f;
    for (int i = 0; i < 3; ++i) PointAt(at, 0.25f);
    engine::Time::timeScale = row.timeScale;
    // One frame long enough that the lean reaches its target at once.
    PointAt(at + glm::vec3(row.sideways, 0.0f, 0.0f), 0.25f);
    const glm::quat expected = engine::Transform::EulerToQuat(glm::vec3(0.0f, 0.0f, row.degrees));
    EXPECT_LT(DegreesBetween(pea->transform().rotation(), expected), 0.2f)
        << "time scale " << row.timeScale << ", " << row.sideways << " sideways";
  }
}

TEST_F(CardTiltTest, AStoppedClockMovesTheCardWithoutLeaning) {
  const glm::quat level = pea->transform().rotation();
  // The lean is divided by the time scale, so zero needs a case of its own: no motion would give 0
  // / 0, which is not a number, and a motion of 0.2 would give infinity. Both are tried, and the
  // card has to stay level.
  engine::Time::timeScale = 0.0f;
  for (float sideways : {0.0f, 0.2f}) {
    PointAt(at + glm::vec3(sideways, 0.0f, 0.0f), 0.25f);
    const glm::quat now = pea->transform().rotation();
    ASSERT_FALSE(std::isnan(now.w) || std::isnan(now.x) || std::isnan(now.y) || std::isnan(now.z));
    EXPECT_LT(DegreesBetween(now, level), 0.01f);
    // Only the lean stops with the clock; the card still follows the pointer.
    EXPECT_NEAR(pea->transform().position().x, at.x + sideways, 1e-3f);
  }
}

}  // namespace
}  // namespace dragtests
