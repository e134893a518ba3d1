/*
 * Gives several cards different health and checks that one action heals a single one by 2.
 */
#include "skills/CS_Heal.h"

#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using HealTest = CardSkillsTest;

TEST_F(HealTest, HealsTheLowestShareFirstMetRowByRow) {
  CardDriver* healer = PlaceWith("Heal", CardType::NutsWall, 0, 0, false, 10);
  CardDriver* later = Place(CardType::NutsWall, 1, 0, false, 10);
  CardDriver* first = Place(CardType::NutsWall, 0, 3, false, 10);
  CardDriver* lessHurt = Place(CardType::NutsWall, 0, 4, false, 10);
  CardDriver* enemy = Place(CardType::NormalZombie, 4, 0, true, 10);
  Settle();
  // Ties with the card in row 0 at 5 of 10. This one was placed earlier, yet the row order decides
  // and the other is healed.
  Data(later).SetHealth(5);
  Data(first).SetHealth(5);
  Data(lessHurt).SetHealth(8);
  Data(enemy).SetHealth(1);
  ASSERT_TRUE(ActOnce(healer));
  EXPECT_EQ(Health(first), 7);
  EXPECT_EQ(Health(later), 5);
  EXPECT_EQ(Health(lessHurt), 8);
  EXPECT_EQ(Health(enemy), 1) << "only its own side";
}

}  // namespace
}  // namespace skilltests
