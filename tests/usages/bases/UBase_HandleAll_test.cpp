// A skill card played on the whole board, played through the battle's input.
#include "usages/bases/UBase_HandleAll.h"

#include <gmock/gmock.h>

#include "usages/UsagePlaySupport.h"

namespace usagetests {
namespace {

using testing::ElementsAre;

class AllTest : public UsagePlayTest {
 protected:
  void SetUp() override {
    UsagePlayTest::SetUp();
    Plant(CardType::PeaShooter, 0, 1);
    card = ToHand(CardType::SanYeCao);
  }
  // Where the played card is held when the click comes; the play counts once it
  // stands far enough along x.
  void HoldAt(float x) {
    glm::vec3 at = card->transform().position();
    at.x = x;
    card->transform().SetPosition(at);
  }
  CardDriver* card = nullptr;
};

TEST_F(AllTest, EveryEmptyCellIsMarkedAndThePlayCountsOnlyFarEnoughAlong) {
  Pick(card);
  EXPECT_EQ(ShownLines().size(), 24u) << "every empty cell";
  HoldAt(UBase_HandleAll::PlayDistance - 0.1f);
  ClickCell(2, 2);
  EXPECT_THAT(happened, ElementsAre("failure"));
  EXPECT_TRUE(InHand(card));
  EXPECT_TRUE(ShownLines().empty());
  EXPECT_EQ(Sun(), 5);

  Pick(card);
  HoldAt(UBase_HandleAll::PlayDistance + 0.1f);
  ClickCell(2, 2);
  EXPECT_THAT(happened, ElementsAre("failure", "used 全场", "killed 全场", "effect on the board"));
  EXPECT_THAT(MyInput::HandleList(), ElementsAre("LOCK"));
  StepSeconds(kEffectSeconds + 0.1f);
  EXPECT_THAT(happened,
              ElementsAre("failure", "used 全场", "killed 全场", "effect on the board", "effect end", "success"));
  EXPECT_EQ(Sun(), 4);
  EXPECT_TRUE(MyInput::HandleList().empty());
}

}  // namespace
}  // namespace usagetests
