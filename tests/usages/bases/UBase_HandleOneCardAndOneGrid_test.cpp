// A skill card that takes a card and then a cell, played through the battle's input.
#include "usages/bases/UBase_HandleOneCardAndOneGrid.h"

#include <gmock/gmock.h>

#include "engine/render/LineRenderer.h"
#include "usages/UsagePlaySupport.h"

namespace usagetests {
namespace {

using testing::ElementsAre;

// Checks a skill card that needs two clicks, first a friendly card and then a cell. The first
// click logs a failure yet keeps the card selected, draws an arrow from the picked card and
// switches the marks from cards to cells. The second click either ends the attempt, with the card
// back in the hand, or pays and starts the effect. The usage is reached through the shared card
// record, because its state is read after the card object may be gone.
class CardAndGridTest : public UsagePlayTest {
 protected:
  // The enemy zombie on 4,3 is there to be left out: only the pea on 0,1 may be outlined as a
  // first pick.
  void SetUp() override {
    UsagePlayTest::SetUp();
    Plant(CardType::PeaShooter, 0, 1);
    Plant(CardType::NormalZombie, 4, 3, true);
    card = ToHand(CardType::Merge);
    played = card->CardPtr();
  }
  // The cast is unchecked, so the card dealt in SetUp must be one whose usage has this type.
  usage::UBase_HandleOneCardAndOneGrid* Usage() const {
    return static_cast<usage::UBase_HandleOneCardAndOneGrid*>(played->Usage());
  }
  CardDriver* card = nullptr;
  // The played card outlives its object, which goes as the effect starts.
  std::shared_ptr<Card> played;
};

// Only row 1 is offered for the second pick, so 0,3 is a wrong cell although it is empty.
TEST_F(CardAndGridTest, AFirstPickKeepsTheCardWithAnArrowAndAWrongCellThenReturnsItWithoutMarks) {
  Pick(card);
  EXPECT_THAT(Outlined(), ElementsAre("0,1"));
  EXPECT_TRUE(ShownLines().empty());
  ClickCell(0, 1);
  EXPECT_THAT(happened, ElementsAre("failure"));
  EXPECT_EQ(display->target.Get(), card) << "still selected for the second pick";
  EXPECT_EQ(View(Cell(0, 1)->GetCardDriver()).dottedColor, usage::Marks::Selected);
  EXPECT_THAT(ShownLines(), ElementsAre("1,0", "1,1", "1,2", "1,3", "1,4"));
  ASSERT_NE(Usage()->indicator, nullptr);
  PointAtCell(1, 2);
  EXPECT_EQ(LineColor(Cell(1, 2)), usage::Marks::LineHover);
  engine::LineRenderer* line = Usage()->indicator->lineRenderer();
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(line->positionCount(), 2u);
  // The arrow starts exactly at the picked card. Its other end follows the pointer, so that end is
  // compared with a tolerance.
  EXPECT_EQ(line->positions[0], Cell(0, 1)->GetCardDriver()->transform().position());
  EXPECT_GT(line->positions[1].y, Cell(1, 2)->transform().position().y - 0.05f) << "on the desk under the pointer";
  EXPECT_NEAR(line->positions[1].x, Cell(1, 2)->transform().position().x, 0.3f);
  EXPECT_EQ(Sun(), 5) << "nothing paid for the first pick";

  ClickCell(0, 3);
  // The second failure is the real one: the first only marked the step from card to cell, and now
  // the selection, the arrow and the marks are all gone.
  EXPECT_THAT(happened, ElementsAre("failure", "failure"));
  EXPECT_TRUE(InHand(card));
  EXPECT_EQ(Usage()->indicator, nullptr);
  EXPECT_TRUE(Outlined().empty());
  EXPECT_TRUE(ShownLines().empty());
  EXPECT_EQ(Sun(), 5);
}

TEST_F(CardAndGridTest, TheSecondPickRunsTheEffectUnderItsOwnHandleAndSucceedsOnce) {
  Pick(card);
  ClickCell(0, 1);
  ClickCell(1, 2);
  EXPECT_THAT(happened, ElementsAre("failure", "used 一卡一格", "killed 一卡一格", "effect 0,1 to 1,2"));
  // The handle carries the usage's own name, not the LOCK that the single-target skill cards hold
  // during their effect.
  EXPECT_THAT(MyInput::HandleList(), ElementsAre("UBase_HandleOneCardAndOneGrid"));
  EXPECT_EQ(Usage()->indicator, nullptr);
  StepSeconds(kEffectSeconds + 0.1f);
  EXPECT_THAT(happened,
              ElementsAre("failure", "used 一卡一格", "killed 一卡一格", "effect 0,1 to 1,2", "effect end", "success"));
  // One sun for the whole play, although it took two clicks.
  EXPECT_EQ(Sun(), 4);
  EXPECT_TRUE(MyInput::HandleList().empty());
  EXPECT_TRUE(ShownLines().empty());
  EXPECT_TRUE(Outlined().empty());
}

}  // namespace
}  // namespace usagetests
