#include "skills/CS_SmallShoorm.h"

#include "cards/state/GameBattleState.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using SmallShoormTest = CardSkillsTest;

TEST_F(SmallShoormTest, EachMushroomAttacksWithTheNumberShownOnTheField) {
  CardDriver* first = PlaceWith("SmallShoorm", CardType::SmallShroom, 0, 0, false);
  CardDriver* second = PlaceWith("SmallShoorm", CardType::SmallShroom, 0, 1, false);
  Settle();
  EXPECT_EQ(Data(first).AttackDamage(), 1 + 2);
  EXPECT_EQ(Data(second).AttackDamage(), 1 + 2);
  Kill(second);
  EXPECT_EQ(battle::GameBattleState::SmallShroomFieldCount, 1);
  EXPECT_EQ(Data(first).AttackDamage(), 1 + 1);
}

}  // namespace
}  // namespace skilltests
