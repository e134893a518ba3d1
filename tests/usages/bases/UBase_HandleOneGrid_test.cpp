// A skill card aimed at one cell, played through the battle's input.
#include "usages/bases/UBase_HandleOneGrid.h"

#include <gmock/gmock.h>

#include "usages/UsagePlaySupport.h"

namespace usagetests {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Checks a skill card aimed at an empty cell. With the pea on 0,1 the card is offered the other
// four cells of row 0, and only those react to the pointer. A wrong click logs a failure and costs
// nothing; a right one pays, plays its sound and holds the gate until the effect has ended.
class OneGridTest : public UsagePlayTest {
 protected:
  void SetUp() override {
    UsagePlayTest::SetUp();
    Plant(CardType::PeaShooter, 0, 1);
    card = ToHand(CardType::RotPlant);
    happened.clear();
  }
  CardDriver* card = nullptr;
};

TEST_F(OneGridTest, ValidCellsShowTheirLinesAndAWrongCellReturnsTheCardUnpaid) {
  Pick(card);
  EXPECT_THAT(ShownLines(), ElementsAre("0,0", "0,2", "0,3", "0,4"));
  PointAtCell(0, 2);
  EXPECT_EQ(LineColor(Cell(0, 2)), usage::Marks::LineHover);
  PointAtCell(0, 1);
  EXPECT_EQ(LineColor(Cell(0, 2)), usage::Marks::LineRest);
  EXPECT_EQ(LineColor(Cell(0, 1)), usage::Marks::LineRest) << "occupied: never lit";
  // This cell is empty but lies outside the offered row, so being empty is not enough.
  ClickCell(1, 1);
  EXPECT_THAT(happened, ElementsAre("failure"));
  EXPECT_TRUE(InHand(card));
  EXPECT_EQ(Sun(), 5);
  EXPECT_TRUE(ShownLines().empty());
}

TEST_F(OneGridTest, APlayPaysPlantsTheSoundAtTheCellAndSucceedsOnce) {
  Pick(card);
  ClickCell(0, 3);
  EXPECT_THAT(happened, ElementsAre("used 一格", "killed 一格", "effect on 0,3"));
  // The gate is taken in the frame of the click and is given back only with the end of the effect,
  // checked below.
  EXPECT_THAT(MyInput::HandleList(), ElementsAre("LOCK"));
  EXPECT_THAT(Clips(), Contains("plant"));
  StepSeconds(kEffectSeconds + 0.1f);
  EXPECT_THAT(happened, ElementsAre("used 一格", "killed 一格", "effect on 0,3", "effect end", "success"));
  EXPECT_EQ(Sun(), 4);
  EXPECT_TRUE(MyInput::HandleList().empty());
  EXPECT_TRUE(ShownLines().empty());
}

}  // namespace
}  // namespace usagetests
