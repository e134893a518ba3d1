/*
 * Sets a bomb next to an enemy and a friend, with another enemy out of reach, and checks who loses
 * health once it has gone off by itself.
 */
#include "skills/CS_CherryBomb.h"

#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using CherryBombTest = CardSkillsTest;

TEST_F(CherryBombTest, HurtsOpposingNeighboursByItsAttackThenDies) {
  // Targets stand before the bomb arrives at (1, 2): this one is diagonal to it and drops from 10
  // to 7.
  CardDriver* nearEnemy = Place(CardType::NormalZombie, 2, 3, true, 10);
  CardDriver* nearFriend = Place(CardType::NutsWall, 1, 1, false, 10);
  CardDriver* farEnemy = Place(CardType::NormalZombie, 4, 2, true, 10);
  Settle();
  CardDriver* bomb = PlaceWith("CherryBomb", CardType::PeaShooter, 1, 2, false);
  // The bomb may be destroyed by the end, so the raw pointer must not be read then.
  engine::Ref<CardDriver> bombRef(bomb);
  std::shared_ptr<Game::Cards::Skill::CS_CherryBomb> skill;
  ASSERT_TRUE(Skills(bomb).TryGetSkill(skill));
  EXPECT_EQ(skill->GetVal<int>("Damage"), 3) << "mirrors the attack for the description";
  StepSeconds(4.0f);
  EXPECT_EQ(Health(nearEnemy), 7);
  EXPECT_EQ(Health(nearFriend), 10);
  EXPECT_EQ(Health(farEnemy), 10);
  EXPECT_TRUE(!bombRef || bombRef->IsDead());
}

}  // namespace
}  // namespace skilltests
