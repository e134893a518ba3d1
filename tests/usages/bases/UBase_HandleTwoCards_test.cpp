// A skill card that takes two cards, played through the battle's input.
#include "usages/bases/UBase_HandleTwoCards.h"

#include <gmock/gmock.h>

#include "usages/UsagePlaySupport.h"

namespace usagetests {
namespace {

using testing::ElementsAre;

// Checks a skill card that takes two different cards. The first click logs a failure, keeps the
// card selected and widens the choice from friendly cards to the enemy as well. An arrow then
// starts at the first pick until the attempt ends. A valid second click pays once and runs the
// effect under the usage's own handle.
class TwoCardsTest : public UsagePlayTest {
 protected:
  void SetUp() override {
    UsagePlayTest::SetUp();
    Plant(CardType::PeaShooter, 0, 1);
    Plant(CardType::Sunflower, 1, 2);
    Plant(CardType::NormalZombie, 4, 3, true);
    card = ToHand(CardType::JiFa);
    played = card->CardPtr();
  }
  usage::UBase_HandleTwoCards* Usage() const {
    return static_cast<usage::UBase_HandleTwoCards*>(played->Usage());
  }
  CardDriver* card = nullptr;
  // The played card outlives its object, which goes as the effect starts.
  std::shared_ptr<Card> played;
};

TEST_F(TwoCardsTest, TheFirstPickIsNeverTheSecondAndTheArrowGoesWithTheMarks) {
  Pick(card);
  EXPECT_THAT(Outlined(), ElementsAre("0,1", "1,2")) << "first picks: the friendly cards";
  ClickCell(0, 1);
  EXPECT_THAT(happened, ElementsAre("failure"));
  EXPECT_EQ(display->target.Get(), card);
  // The first pick stays outlined in the selected colour, but that does not make it a valid second
  // pick.
  EXPECT_THAT(Outlined(), ElementsAre("0,1", "1,2", "4,3")) << "second picks: any other card";
  EXPECT_EQ(View(Cell(0, 1)->GetCardDriver()).dottedColor, usage::Marks::Selected);
  ASSERT_NE(Usage()->indicator, nullptr);
  // Compares addresses, not positions: the arrow must be tied to the transform of the picked card
  // itself.
  EXPECT_EQ(Usage()->indicator->sourcePoint(), &Cell(0, 1)->GetCardDriver()->transform());

  ClickCell(0, 1);
  EXPECT_THAT(happened, ElementsAre("failure", "failure"));
  EXPECT_TRUE(InHand(card)) << "the first pick again ends the attempt";
  EXPECT_EQ(Usage()->indicator, nullptr);
  EXPECT_TRUE(Outlined().empty());
  EXPECT_EQ(Sun(), 5);
}

TEST_F(TwoCardsTest, TheSecondPickRunsTheEffectUnderItsOwnHandleAndSucceedsOnce) {
  Pick(card);
  ClickCell(1, 2);
  // The enemy is valid only as the second pick, and the effect receives the cards in the order
  // they were clicked.
  ClickCell(4, 3);
  EXPECT_THAT(happened, ElementsAre("failure", "used 两卡", "killed 两卡", "effect 1,2 with 4,3"));
  EXPECT_THAT(MyInput::HandleList(), ElementsAre("UBase_HandleTwoCards"));
  StepSeconds(kEffectSeconds + 0.1f);
  EXPECT_THAT(happened,
              ElementsAre("failure", "used 两卡", "killed 两卡", "effect 1,2 with 4,3", "effect end", "success"));
  EXPECT_EQ(Sun(), 4);
  EXPECT_TRUE(MyInput::HandleList().empty());
  // Neither pick may keep its outline once the play is over.
  EXPECT_TRUE(Outlined().empty());
}

}  // namespace
}  // namespace usagetests
