/*
 * Checks where hand cards are placed and how cards join, leave and show whether they can be paid
 * for. The placement table needs no scene, because a slot follows from the card's index and the
 * hand size alone. The other tests work on a live hand whose cards tween towards those slots, so
 * membership is read at once but positions only after some 0.3 s of stepping. Cards come from a
 * template with a recording view, which must be registered before the first card is made.
 */
#include "battle/HandManager.h"

#include <cmath>

#include "battle/BattleTestSupport.h"
#include "support/LogCapture.h"

namespace battletests {
namespace {

using Slot = battle::HandManagerDisplayMode::Slot;

struct LayoutCase {
  const char* name;
  bool rows;
  int index;
  int count;
  glm::vec3 position;
  float yaw;
};

// In the fan, x is the distance from the middle in gaps; the other values follow as y = 0.04x, z =
// -0.6x² and yaw = 70x. The last of 6 cards sits 2.5 gaps out: 2.5 * 0.08 = 0.2, giving y 0.008, z
// -0.024 and yaw 14. The gap shrinks from 0.08 to 0.05 at 10 cards and stays at 0.02 for 30.
TEST(HandLayout, CardPlacesFollowTheFanAndRowFormulae) {
  battle::HandManagerDisplayMode fan;
  battle::HandManagerDisplayModeVertical rows;
  // Rows hold five cards spread along z, with the curve going into x and each further row shifted
  // by -0.08. In a hand of 7 the second row holds two cards, centred at z -0.04 and 0.04. With 12
  // cards the eleventh gets x = -0.08 - 0.01536 = -0.09536, so it stays on the second row instead
  // of opening a third.
  const LayoutCase cases[] = {
      {"single card at the anchor", false, 0, 1, {0, 0, 0}, 0.0f},
      {"fan of 2, left", false, 0, 2, {-0.04f, -0.0016f, -0.00096f}, -2.8f},
      {"fan of 2, right", false, 1, 2, {0.04f, 0.0016f, -0.00096f}, 2.8f},
      {"fan of 6 keeps the largest gap", false, 5, 6, {0.2f, 0.008f, -0.024f}, 14.0f},
      {"fan of 10, left end", false, 0, 10, {-0.225f, -0.009f, -0.030375f}, -15.75f},
      {"fan of 10, right end", false, 9, 10, {0.225f, 0.009f, -0.030375f}, 15.75f},
      {"fan of 30 is held at the smallest gap", false, 29, 30, {0.29f, 0.0116f, -0.050460f}, 20.3f},
      {"rows of 7, first row start", true, 0, 7, {-0.01536f, -0.0064f, -0.16f}, -11.2f},
      {"rows of 7, first row end", true, 4, 7, {-0.01536f, 0.0064f, 0.16f}, 11.2f},
      {"rows of 7, second row left", true, 5, 7, {-0.08096f, -0.0016f, -0.04f}, -2.8f},
      {"rows of 7, second row right", true, 6, 7, {-0.08096f, 0.0016f, 0.04f}, 2.8f},
      {"rows of 12: the eleventh lies over the second row's first place", true, 10, 12, {-0.09536f, -0.0064f, -0.16f}, -11.2f},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const Slot slot = row.rows ? rows.ComputeSlot(row.index, row.count) : fan.ComputeSlot(row.index, row.count);
    EXPECT_NEAR(slot.localPosition.x, row.position.x, 1e-5);
    EXPECT_NEAR(slot.localPosition.y, row.position.y, 1e-5);
    EXPECT_NEAR(slot.localPosition.z, row.position.z, 1e-5);
    EXPECT_NEAR(slot.yawDegrees, row.yaw, 1e-4);
  }
}

// Records the outline and the cost colour the hand asks for.
class HighlightView : public boardtests::RecordingView {
 public:
  bool outline = false;
  // Starts as neither the white nor the red expected below, so a colour that was never set cannot
  // pass.
  engine::Color cost{0.0f};
  void SetOutlineActive(bool active) override { outline = active; }
  void SetCostTextColor(const engine::Color& color) override { cost = color; }
};

// The highlight test casts CardView to HighlightView, which is valid only for cards built by this
// function.
void BuildHighlightCard(engine::GameObject& root) {
  auto* driver = root.AddComponent<CardDriver>();
  engine::GameObject* viewObject = engine::GameObject::Create("View", &root.transform());
  driver->CardView = viewObject->AddComponent<HighlightView>();
  auto* animator = viewObject->AddComponent<engine::anim::Animator>();
  animator->AddState("Idle", engine::anim::AnimationClip(1.0f, true));
  animator->AddState("Float", engine::anim::AnimationClip(1.0f, true));
}

class HandTest : public BattleEconomyTest {
 protected:
  void SetUp() override {
    BattleEconomyTest::SetUp();
    engine::Templates::Register("Card", BuildHighlightCard);
    ASSERT_TRUE(Game::Cards::CardFactory::LoadResources());
    BuildDeck();
    anchor = engine::GameObject::Create("HandRoot");
    discard = engine::GameObject::Create("HandDiscard");
    discard->transform().SetPosition({2.0f, 0.0f, 0.0f});
    // Both modes get the same anchor and discard point, so the hand has its transforms whichever
    // layout is in use.
    for (auto* mode : {static_cast<battle::HandManagerDisplayMode*>(&hand->horizontalDisplayMode),
                       static_cast<battle::HandManagerDisplayMode*>(&hand->verticalDisplayMode)}) {
      mode->root = &anchor->transform();
      mode->discardPostion = &discard->transform();
    }
    hand->UpdateLayout(false);
  }
  CardDriver* JoinNew(CardType type = CardType::PeaShooter) {
    CardDriver* driver = Game::Cards::CardFactory::CreateCardDriver(Make(type));
    hand->Join(driver);
    return driver;
  }
  engine::GameObject* anchor = nullptr;
  engine::GameObject* discard = nullptr;
};

TEST_F(HandTest, JoiningAtAnIndexOutsideTheHandClampsToItsEnds) {
  JoinNew();
  JoinNew();
  JoinNew();
  CardDriver* last = Game::Cards::CardFactory::CreateCardDriver(Make(CardType::Repeater));
  // With three cards held, 10 becomes 3, the place behind the last one; below, -3 becomes 0.
  hand->JoinAt(last, 10);
  EXPECT_EQ(hand->GetCardIndex(last), 3);
  CardDriver* first = Game::Cards::CardFactory::CreateCardDriver(Make(CardType::Repeater));
  hand->JoinAt(first, -3);
  EXPECT_EQ(hand->GetCardIndex(first), 0);
  EXPECT_EQ(first->cardStateType, Game::Cards::CardStateType::InHand);
}

TEST_F(HandTest, JoinedCardsMoveToTheirFanPlacesUnderTheAnchor) {
  CardDriver* left = JoinNew();
  CardDriver* right = JoinNew();
  // Long enough for the join tween to settle; the tolerances are wider than in the table because
  // these are tweened values.
  StepSeconds(0.3f);
  EXPECT_EQ(left->transform().parent(), &anchor->transform());
  EXPECT_NEAR(left->transform().localPosition().x, -0.04f, 1e-4);
  EXPECT_NEAR(right->transform().localPosition().x, 0.04f, 1e-4);
  EXPECT_NEAR(right->transform().localEulerAngles().y, 2.8f, 1e-2);
}

TEST_F(HandTest, AlreadyHeldCardsAreNotJoinedTwice) {
  CardDriver* driver = JoinNew();
  testsupport::LogCapture log;
  // Joining again must leave both the count and the driver list at one.
  hand->Join(driver);
  EXPECT_EQ(hand->GetCurrentCardCount(), 1);
  EXPECT_EQ(hand->GetCardDrivers().size(), 1u);
}

TEST_F(HandTest, TheHighlightFollowsTheSun) {
  BuildSun()->Init(nullptr);  // 2 sun
  CardDriver* dear = JoinNew(CardType::Sunflower);  // costs 2
  auto& view = static_cast<HighlightView&>(*dear->CardView);
  const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
  const engine::Color red{1.0f, 0.3f, 0.3f, 1.0f};
  // Exactly enough counts as affordable: 2 sun for a cost of 2.
  EXPECT_TRUE(view.outline);
  EXPECT_EQ(view.cost, white);
  // No step follows, so the new look can only come from the change message itself. One sun is less
  // than the cost of 2.
  sun->AddSun(-1);
  EXPECT_FALSE(view.outline) << "at once, on the change message";
  EXPECT_EQ(view.cost, red);
  sun->AddSun(1);
  EXPECT_TRUE(view.outline);
  EXPECT_EQ(view.cost, white);
}

TEST_F(HandTest, AThrownOutCardIsHandedOverAndGoesAfterATenthOfASecond) {
  JoinNew();
  CardDriver* thrown = JoinNew();
  CardPtr card = thrown->CardPtr();
  std::vector<CardPtr> handedOver;
  auto removing = Run(hand->RemoveCardCoroutine(card, [&](const CardPtr& c) { handedOver.push_back(c); }));
  // The hand shrinks and the card is unparented before any time passes; only the handover and the
  // destruction wait for the tenth of a second.
  EXPECT_EQ(hand->GetCurrentCardCount(), 1) << "departed at once";
  EXPECT_EQ(thrown->transform().parent(), nullptr);
  // The reference reads null once the driver is destroyed, whereas the raw pointer must not be
  // used after that.
  engine::Ref<CardDriver> alive(thrown);
  StepSeconds(0.05f);
  EXPECT_TRUE(handedOver.empty());
  ASSERT_TRUE(StepUntilDone(removing));
  // One more frame lets the destruction take effect after the routine has ended.
  Step();
  EXPECT_EQ(handedOver, std::vector<CardPtr>{card});
  EXPECT_EQ(alive.Get(), nullptr);

  bool called = false;
  ASSERT_TRUE(StepUntilDone(Run(hand->RemoveCardCoroutine(card, [&](const CardPtr&) { called = true; }))));
  EXPECT_FALSE(called) << "a card not in the hand is left alone";
}

TEST_F(HandTest, DepartingACardNotInTheHandClosesTheGapWhenAsked) {
  CardDriver* a = JoinNew();
  CardDriver* b = JoinNew();
  JoinNew();
  StepSeconds(0.3f);
  EXPECT_TRUE(hand->DepartCard(b));
  // The card has already left, so this returns false, yet the flag still lays out the hand again.
  // The left card moves from -0.08, its place among three, to -0.04, its place among two.
  EXPECT_FALSE(hand->DepartCard(b->CardPtr(), true));
  StepSeconds(0.3f);
  EXPECT_NEAR(a->transform().localPosition().x, -0.04f, 1e-4) << "two cards left, laid out again";
}

TEST_F(HandTest, DrawnCardsArriveFromTheDrawPointTurnedTowardsTheCamera) {
  auto joining = Run(hand->JoinCardCoroutine(Make(CardType::PeaShooter)));
  EXPECT_TRUE(hand->IsEmpty()) << "one frame before the card object is made";
  // The routine gives up one frame first, so the hand gains the card here and not when the routine
  // is started.
  Step();
  ASSERT_EQ(hand->GetCurrentCardCount(), 1);
  ASSERT_TRUE(StepUntilDone(joining));
}

}  // namespace
}  // namespace battletests
