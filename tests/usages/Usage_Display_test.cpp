// Creature cards played through the battle's own input: where they may be
// planted, what a drop on an occupied cell does, the merge from the hand, and a
// movable card moved on the board.
#include "usages/Usage_Display.h"

#include <gmock/gmock.h>

#include "usages/UsagePlaySupport.h"

namespace usagetests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Log = std::vector<std::string>;

// Drives creature cards with simulated pointer, mouse and key input and checks the marks, sun,
// sounds and events that follow. Plant stands a card on a cell and ToHand deals one; Pick then
// selects it and ClickCell tries the drop. What the play raises is appended to happened, so the
// order of that list is the order of the calls. Checks made right after a click cover work done in
// that frame, and those after StepSeconds cover delayed work.
class UsageDisplayTest : public UsagePlayTest {};

// The pea is offered seven cells: the ten of rows 0 and 1, less the two occupied ones and the
// water cell. The sunflower on 1,4 gets no outline because its formula with the pea is still
// locked.
TEST_F(UsageDisplayTest, OnlyEmptyCellsOfTheDefinitionsKindsAreOfferedAndHoverPreviewsTheRange) {
  Plant(CardType::PeaShooter, 0, 0);
  Plant(CardType::Sunflower, 1, 4);
  // Has to come before the picks, since the offered cells are compared right after each one. It
  // takes 1,3 from the pea and makes it the nut's only cell.
  Cell(1, 3)->gridType = Game::Cards::GridType::water;
  CardDriver* pea = ToHand(CardType::PeaShooter);
  CardDriver* nut = ToHand(CardType::NutsWall);
  // The record's own list says lawn too; the definition's says water only.
  nut->GetCard()->cardData->plantableGridTypList = {Game::Cards::GridType::lawn};

  Pick(pea);
  EXPECT_THAT(ShownLines(), ElementsAre("0,1", "0,2", "0,3", "0,4", "1,0", "1,1", "1,2"));
  EXPECT_THAT(Outlined(), ElementsAre("0,0")) << "a partner of an unlocked formula";
  EXPECT_EQ(View(Cell(0, 0)->GetCardDriver()).dottedColor, usage::Marks::Unselected);

  PointAtCell(0, 2);
  EXPECT_EQ(LineColor(Cell(0, 2)), usage::Marks::LineHover);
  EXPECT_EQ(AttackMarks(), 2) << "the two cells ahead of (0,2)";
  // Moving onto the merge partner must undo the hover on 0,2: its line goes back to rest and the
  // range marks vanish, while the partner's outline turns to the selected colour.
  PointAtCell(0, 0);
  EXPECT_EQ(LineColor(Cell(0, 2)), usage::Marks::LineRest);
  EXPECT_EQ(View(Cell(0, 0)->GetCardDriver()).dottedColor, usage::Marks::Selected);
  EXPECT_EQ(AttackMarks(), 0);

  // The water cell is not the pea's kind: the click returns it unpaid.
  ClickCell(1, 3);
  EXPECT_TRUE(InHand(pea));
  EXPECT_EQ(Sun(), 5);
  EXPECT_TRUE(ShownLines().empty());
  EXPECT_TRUE(Outlined().empty());

  Pick(nut);
  EXPECT_THAT(ShownLines(), ElementsAre("1,3"));
  // Button 1 cancels the pick. The nut goes back to the hand, and the empty log covers both
  // attempts of this test.
  Click(1);
  EXPECT_TRUE(InHand(nut));
  EXPECT_TRUE(happened.empty());
}

// Only the payment and the used event belong to the click itself. The gate is free again within
// 0.05 seconds, while the display hooks need up to half a second more.
TEST_F(UsageDisplayTest, APlantFromTheHandPaysHoldsTheGateAndRunsItsDisplayHooksBeforeItsOwnPart) {
  CardDriver* flower = ToHand(CardType::Sunflower);
  Pick(flower);
  ClickCell(0, 2);
  EXPECT_EQ(Sun(), 4);
  EXPECT_THAT(happened, ElementsAre("used 向日葵"));
  EXPECT_THAT(MyInput::HandleList(), ElementsAre("LOCK")) << "taken in the frame of the click";
  EXPECT_THAT(Clips(), Contains("plant"));
  EXPECT_EQ(Cell(0, 2)->GetCardDriver(), flower);
  EXPECT_FALSE(InHand(flower));
  EXPECT_EQ(display->target.Get(), nullptr);
  StepSeconds(0.05f);
  EXPECT_TRUE(MyInput::HandleList().empty());
  StepSeconds(0.5f);
  // The order matters here: the card's hook starts and ends before the display event, and the
  // shown event closes the sequence.
  EXPECT_THAT(happened, ElementsAre("used 向日葵", "hook 向日葵", "hook end 向日葵", "on display", "shown 向日葵"));
  EXPECT_EQ(flower->cardStateType, Game::Cards::CardStateType::Battle);
}

// Each row stands its card in a new column, so the card left by the first row cannot affect the
// second.
TEST_F(UsageDisplayTest, ADropOnACardItCannotBecomeReturnsTheCardUnpaid) {
  struct Row {
    const char* what;
    CardType onCell;
  };
  int column = 0;
  for (const Row& row : {Row{"no formula joins them", CardType::Sunflower},
                         Row{"the formula's card has no definition", CardType::Repeater}}) {
    SCOPED_TRACE(row.what);
    CardDriver* standing = Plant(row.onCell, 0, column);
    CardDriver* pea = ToHand(CardType::PeaShooter);
    const int index = hand->GetCardIndex(pea);
    // Drops whatever the setup of this row logged, so that the empty check at the end speaks for
    // the drop alone.
    happened.clear();
    Pick(pea);
    EXPECT_FALSE(View(standing).dotted) << "not offered";
    ClickCell(0, column);
    // The same index as before the pick means the card returned to its old place, not to the end
    // of the hand.
    EXPECT_EQ(hand->GetCardIndex(pea), index);
    EXPECT_EQ(Sun(), 5);
    EXPECT_EQ(Cell(0, column)->GetCardDriver(), standing);
    // Waits as long as a successful display takes to finish, so a late event would be caught too.
    StepSeconds(0.5f);
    EXPECT_TRUE(happened.empty());
    ++column;
  }
}

TEST_F(UsageDisplayTest, AMergeFromTheHandPaysThenMergesAndTheNewCardIsShownByFusionLater) {
  CardDriver* standing = Plant(CardType::PeaShooter, 0, 1);
  // These references turn false once their objects are destroyed, which lets the end of the test
  // prove that both source cards are gone.
  engine::Ref<CardDriver> standingRef(standing);
  CardDriver* pea = ToHand(CardType::PeaShooter);
  // Keeps the card record alive after its object is destroyed, so the discard pile can still be
  // searched for it by pointer.
  std::shared_ptr<Card> played = pea->CardPtr();
  engine::Ref<CardDriver> playedRef(pea);
  Pick(pea);
  ClickCell(0, 1);
  EXPECT_THAT(happened, ElementsAre("used 豌豆", "merged 双发"));
  EXPECT_EQ(Sun(), 4);
  EXPECT_TRUE(MyInput::HandleList().empty()) << "a merge holds no handle";
  EXPECT_THAT(Clips(), Contains("plant"));
  StepSeconds(0.15f);
  // At 0.15 seconds the log still has two entries; the fusion event has to arrive between there
  // and 0.25 seconds.
  EXPECT_EQ(happened.size(), 2u);
  StepSeconds(0.1f);
  EXPECT_THAT(happened, ElementsAre("used 豌豆", "merged 双发", "shown by fusion 双发"));
  EXPECT_EQ(TypeOn(0, 1), CardType::Repeater);
  EXPECT_FALSE(standingRef);
  EXPECT_FALSE(playedRef);
  EXPECT_FALSE(InHand(pea));
  const auto discarded = deck->discardPile->GetCards();
  // A card used up by a merge does not go to the discard pile, unlike a skill card that has been
  // played.
  EXPECT_EQ(std::find(discarded.begin(), discarded.end(), played), discarded.end());
}

TEST_F(UsageDisplayTest, AMovableCardMovedOnTheBoardPaysNothingAndRaisesNothing) {
  CardDriver* flower = Plant(CardType::Sunflower, 0, 0);
  engine::Input::TapKey(engine::KeyCode::W);
  Step();
  // The drag below relies on the display usage being the current one after the key, so the test
  // stops here if it is not.
  ASSERT_EQ(Current(), display);
  PointAt(flower->transform().position());
  engine::Input::PressMouseButton(0);
  Step();
  const glm::vec3 from = flower->transform().position();
  const glm::vec3 to = Cell(1, 2)->transform().position();
  // Walks the pointer over in fifths, from 0.2 to 1.0 of the way, so the drag passes through
  // points in between and ends exactly on the target cell.
  for (int i = 1; i <= 5; ++i) PointAt(glm::mix(from, to, i / 5.0f));
  EXPECT_THAT(ShownLines(), Contains("1,2")) << "its own usage marks where it may go";
  engine::Input::ReleaseMouseButton(0);
  Step();
  EXPECT_THAT(Clips(), Contains("move"));
  // The sound tells the two paths apart: a move on the board must not go through the planting
  // path, which would also pay and raise events.
  EXPECT_THAT(Clips(), Not(Contains("plant")));
  EXPECT_TRUE(MyInput::HandleList().empty()) << "taken and given back in the drop";
  StepSeconds(1.0f);
  EXPECT_EQ(Cell(1, 2)->GetCardDriver(), flower);
  EXPECT_TRUE(Cell(0, 0)->IsEmpty());
  EXPECT_EQ(Sun(), 5);
  EXPECT_TRUE(happened.empty());
  EXPECT_TRUE(ShownLines().empty());
}

}  // namespace
}  // namespace usagetests
