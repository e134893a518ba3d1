/*
 * Places the fan card once the enemies have settled, gives its skill three seconds and checks who
 * stands where.
 */
#include "skills/CS_XuanFeng.h"

#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using XuanFengTest = CardSkillsTest;

TEST_F(XuanFengTest, BlowsAColumnOfEnemiesOneRowBackThenDies) {
  CardDriver* front = Place(CardType::NormalZombie, 2, 1, true);
  CardDriver* back = Place(CardType::NormalZombie, 3, 1, true);
  CardDriver* last = Place(CardType::NormalZombie, 4, 3, true);
  Settle();
  CardDriver* fan = PlaceWith("XuanFeng", CardType::NutsWall, 0, 0, false);
  engine::Ref<CardDriver> fanRef(fan);
  StepSeconds(3.0f);
  // Both moved one row, from 3 to 4 and from 2 to 3, so neither blocked the other.
  EXPECT_EQ(Cell(4, 1)->GetCardDriver(), back);
  EXPECT_EQ(Cell(3, 1)->GetCardDriver(), front);
  EXPECT_EQ(Cell(4, 3)->GetCardDriver(), last) << "the last row has nowhere to go";
  // The fan may already be destroyed by now, so the reference is tested before the card is asked.
  EXPECT_TRUE(!fanRef || fanRef->IsDead());
}

}  // namespace
}  // namespace skilltests
