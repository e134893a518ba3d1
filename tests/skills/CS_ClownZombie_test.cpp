/*
 * Surrounds a clown with cards of both sides, kills it and compares the health of the ring with
 * that of a card two rows away.
 */
#include "skills/CS_ClownZombie.h"

#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using ClownZombieTest = CardSkillsTest;

TEST_F(ClownZombieTest, DeathHurtsEveryCardOfTheEightNeighboursByTenThroughArmour) {
  CardDriver* clown = PlaceWith("ClownZombie", CardType::NormalZombie, 2, 2, true);
  std::vector<CardDriver*> around;
  for (int dr = -1; dr <= 1; ++dr)
    for (int dc = -1; dc <= 1; ++dc)
      if (dr || dc) around.push_back(Place(CardType::NutsWall, 2 + dr, 2 + dc, dr > 0, 20));
  CardDriver* outside = Place(CardType::NutsWall, 0, 2, false, 20);
  Settle();
  // The first card placed is the one at (1, 1). Its 3 armour cuts 10 damage to 7, so 20 health
  // becomes 13.
  Data(around.front()).SetDefence(3);
  Kill(clown);
  EXPECT_EQ(Health(around.front()), 13) << "armour takes its part first";
  for (size_t i = 1; i < around.size(); ++i) EXPECT_EQ(Health(around[i]), 10) << i;
  EXPECT_EQ(Health(outside), 20);
}

}  // namespace
}  // namespace skilltests
