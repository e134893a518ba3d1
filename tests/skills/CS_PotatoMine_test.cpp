/*
 * Kills two cards with the PotatoMine skill, one through an attacker and one without, and checks
 * who pays for it.
 */
#include "skills/CS_PotatoMine.h"

#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using PotatoMineTest = CardSkillsTest;

TEST_F(PotatoMineTest, AnArmedMineHurtsItsLiveKillerByItsAttackAndNobodyElse) {
  CardDriver* mine = PlaceWith("PotatoMine", CardType::PeaShooter, 0, 0, false);
  CardDriver* killer = Place(CardType::NormalZombie, 4, 0, true, 10);
  Settle();
  auto hit = std::make_shared<AttackData>();
  hit->Damage = 1000;
  hit->attacker = killer;
  mine->Hurt(hit);
  StepSeconds(3.0f);
  // The blast takes 3 of the killer's 10 health. The second mine's death must leave it at 7.
  EXPECT_EQ(Health(killer), 7);

  CardDriver* poisoned = PlaceWith("PotatoMine", CardType::PeaShooter, 0, 1, false);
  Settle();
  Kill(poisoned);
  EXPECT_EQ(Health(killer), 7) << "a death without a killer hurts nobody";
}

}  // namespace
}  // namespace skilltests
