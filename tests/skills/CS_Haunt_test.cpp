#include "skills/CS_Haunt.h"

#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using HauntTest = CardSkillsTest;

// The bequests on death: a haunt raises an attacking ally's multiplier, a polluted
// card comes back stronger in its record, a dead-draw card draws.
TEST_F(HauntTest, DeathBequests) {
  deck->drawPile->InitPile(MakeMany(CardType::PeaShooter, 3));
  CardDriver* haunt = PlaceWith("Haunt", CardType::NutsWall, 0, 0, false);
  CardDriver* attacker = Place(CardType::PeaShooter, 0, 1, false);
  Place(CardType::NutsWall, 0, 2, false);
  Place(CardType::PeaShooter, 4, 4, true);
  CardDriver* polluted = PlaceWith("WuRan", CardType::PeaShooter, 1, 1, false);
  CardDriver* drawer = PlaceWith("DeadDraw", CardType::NutsWall, 1, 2, false);
  Settle();
  auto record = polluted->GetCard()->cardData;
  Kill(haunt);
  EXPECT_EQ(Data(attacker).ActualAttackMultiplier == 2 || Data(polluted).ActualAttackMultiplier == 2, true)
      << "only an attacking friend: the wall and the enemy are never chosen";
  Kill(polluted);
  EXPECT_EQ(record->Health(), record->MaxHealth);
  EXPECT_EQ(record->ActualDamage, 4);
  Kill(drawer);
  EXPECT_EQ(hand->GetAllHandsCard().size(), 1u);
}

}  // namespace
}  // namespace skilltests
