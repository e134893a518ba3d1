/*
 * Grants upgrades to a card that stands on no lawn and reads the computed figures before and after
 * one is removed.
 */
#include "skills/CS_UpgradeRange.h"

#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Skill::CS_UpgradeRange;
using UpgradeRangeTest = CardSkillsTest;

TEST_F(UpgradeRangeTest, LongerRangeWithADamageChangeFlooredAtZeroAndGoneOnRemoval) {
  auto card = Game::Cards::CardFactory::CreateCard(CardType::PeaShooter);
  auto& data = *card->cardData;
  data.ActualDamage = 1;
  data.ActualAttackRange = 2;
  ASSERT_TRUE(card->SkillManager()->AddCardSkill("UpgradeRange", false));
  EXPECT_EQ(data.AttackRange(), 3);
  // The range upgrade costs damage: 1 becomes 0 here, and removing the upgrade below brings back 1
  // along with the range of 2.
  EXPECT_EQ(data.AttackDamage(), 0);
  ASSERT_TRUE(card->SkillManager()->AddCardSkill("UpgradeAttackMultiplier", false));
  EXPECT_EQ(data.AttackMultiplier(), 2);
  card->SkillManager()->RemoveSkill(typeid(CS_UpgradeRange));
  EXPECT_EQ(data.AttackRange(), 2);
  EXPECT_EQ(data.AttackDamage(), 1);
}

}  // namespace
}  // namespace skilltests
