// A skill card aimed at one card on the board, played through the battle's input.
#include "usages/bases/UBase_HandleOneCard.h"

#include <gmock/gmock.h>

#include "usages/UsagePlaySupport.h"

namespace usagetests {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Checks a skill card that needs a single friendly target. Picking it outlines the valid cards,
// and hovering recolours the one under the pointer. A click on anything else logs one failure and
// returns the card unpaid, while a valid click pays, removes the card and holds the input gate
// until the effect ends. Two copies are dealt, so that one can be clicked while the other's effect
// is running.
class OneCardTest : public UsagePlayTest {
 protected:
  void SetUp() override {
    UsagePlayTest::SetUp();
    Plant(CardType::PeaShooter, 0, 1);
    Plant(CardType::Sunflower, 1, 2);
    Plant(CardType::NormalZombie, 4, 3, true);
    strike = ToHand(CardType::BloodForBlood);
    spare = ToHand(CardType::BloodForBlood);
    happened.clear();
  }
  CardDriver* strike = nullptr;
  CardDriver* spare = nullptr;
};

TEST_F(OneCardTest, ValidTargetsAreOutlinedAndAWrongClickReturnsTheCardUnpaid) {
  Pick(strike);
  EXPECT_THAT(Outlined(), ElementsAre("0,1", "1,2")) << "the friendly cards, not the enemy";
  EXPECT_FALSE(View(strike).dotted) << "never its own target";
  CardDriver* pea = Cell(0, 1)->GetCardDriver();
  EXPECT_EQ(View(pea).dottedColor, usage::Marks::Unselected);
  PointAtCell(0, 1);
  EXPECT_EQ(View(pea).dottedColor, usage::Marks::HighLight);
  PointAtCell(2, 2);
  EXPECT_EQ(View(pea).dottedColor, usage::Marks::Unselected);

  // Two kinds of wrong target: 2,2 is an empty cell and 4,3 holds the enemy.
  for (auto [row, col] : {std::pair{2, 2}, std::pair{4, 3}}) {
    SCOPED_TRACE(CellName(Cell(row, col)));
    // The first round still has the card selected from the hover checks; the second has to pick it
    // again, because the wrong click gave it back.
    if (!display->target) Pick(strike);
    ClickCell(row, col);
    EXPECT_THAT(happened, ElementsAre("failure"));
    EXPECT_TRUE(InHand(strike));
    EXPECT_EQ(Sun(), 5);
    EXPECT_TRUE(Outlined().empty());
    EXPECT_TRUE(MyInput::HandleList().empty());
    // Each round expects exactly one failure, so the log is emptied before the next.
    happened.clear();
  }
}

TEST_F(OneCardTest, APlayPaysOnceHoldsTheGateThroughTheEffectAndSucceedsOnce) {
  // Holds the record past the end of the card object, for the search in the discard pile below.
  std::shared_ptr<Card> played = strike->CardPtr();
  Pick(strike);
  ClickCell(0, 1);
  EXPECT_THAT(happened, ElementsAre("used 一击", "killed 一击", "effect on 0,1"));
  EXPECT_THAT(MyInput::HandleList(), ElementsAre("LOCK")) << "taken in the frame of the click";
  EXPECT_EQ(Sun(), 4);
  EXPECT_THAT(View(Cell(0, 1)->GetCardDriver()).effects, Contains("shake"));

  // Clicks while the effect runs reach nothing: not the spare card in the hand.
  PointAt(spare->transform().position());
  Click();
  // With the gate held the click selects nothing. Otherwise the spare card would be the target
  // now.
  EXPECT_EQ(display->target.Get(), nullptr);
  StepSeconds(kEffectSeconds + 0.1f);
  EXPECT_THAT(happened, ElementsAre("used 一击", "killed 一击", "effect on 0,1", "effect end", "success"));
  EXPECT_TRUE(MyInput::HandleList().empty());
  EXPECT_EQ(Sun(), 4);
  EXPECT_TRUE(Outlined().empty());
  EXPECT_TRUE(InHand(spare));
  const auto discarded = deck->discardPile->GetCards();
  // A played skill card ends in the discard pile, and the same record is found there, not a copy.
  EXPECT_NE(std::find(discarded.begin(), discarded.end(), played), discarded.end());
}

}  // namespace
}  // namespace usagetests
