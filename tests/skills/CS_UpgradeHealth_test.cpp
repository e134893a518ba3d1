#include "skills/CS_UpgradeHealth.h"

#include "cards/CardFactory.h"
#include "skills/CS_UpgradeAttack.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using Game::Cards::CardFactory;
using Game::Cards::Skill::CS_UpgradeAttack;
using Game::Cards::Skill::CS_UpgradeHealth;
using UpgradeTest = CardSkillsTest;

TEST_F(UpgradeTest, HealthUpgradeRaisesMaximumFirstAndTakesItBack) {
  struct Row {
    int health;
    int raised;
  };
  for (Row row : {Row{2, 5}, Row{10, 13}}) {
    SCOPED_TRACE(row.health);
    auto card = CardFactory::CreateCard(CardType::NutsWall);
    card->cardData->MaxHealth = 10;
    card->cardData->SetHealth(row.health);
    ASSERT_TRUE(card->SkillManager()->AddCardSkill("UpgradeHealth", false));
    EXPECT_EQ(card->cardData->Health(), row.raised);
    EXPECT_EQ(card->cardData->MaxHealth, 13);
    card->SkillManager()->RemoveSkill(typeid(CS_UpgradeHealth));
    EXPECT_EQ(card->cardData->Health(), row.health);
    EXPECT_EQ(card->cardData->MaxHealth, 10);
  }
}

TEST_F(UpgradeTest, ARecordThatHoldsTheHealthBonusIsNotRaisedAgainWhenRebuilt) {
  auto card = CardFactory::CreateCard(CardType::NutsWall);
  card->cardData->MaxHealth = 10;
  card->cardData->SetHealth(2);
  ASSERT_TRUE(card->SkillManager()->AddCardSkill("UpgradeHealth", false));
  auto record = card->cardData;
  // The card object goes (end of battle, a preview), and new ones are built over the same record.
  card.reset();
  EXPECT_EQ(record->MaxHealth, 13);
  for (int build = 0; build < 2; ++build) {
    auto rebuilt = CardFactory::CreateCard(record);
    ASSERT_TRUE(rebuilt->SkillManager()->IsContainsSkill<CS_UpgradeHealth>());
    EXPECT_EQ(record->MaxHealth, 13);
  }
  auto last = CardFactory::CreateCard(record);
  last->SkillManager()->RemoveSkill(typeid(CS_UpgradeHealth));
  EXPECT_EQ(record->MaxHealth, 10);
  EXPECT_LE(record->Health(), 10);
}

TEST_F(UpgradeTest, AttackUpgradeHitsHarderUntilRemovedAndFollowsItsValue) {
  CardDriver* shooter = Place(CardType::PeaShooter, 0, 2, false);
  CardDriver* target = Place(CardType::NutsWall, 3, 2, true, 30);
  Settle();
  auto hitFor = [&] {
    const int before = Health(target);
    EXPECT_TRUE(ActOnce(shooter));
    return before - Health(target);
  };
  ASSERT_TRUE(Skills(shooter).AddCardSkill("UpgradeAttack", false));
  EXPECT_EQ(hitFor(), 5);
  std::shared_ptr<CS_UpgradeAttack> upgrade;
  ASSERT_TRUE(Skills(shooter).TryGetSkill(upgrade));
  upgrade->SetVal("value", 4);
  EXPECT_EQ(hitFor(), 7);
  Skills(shooter).RemoveSkill(typeid(CS_UpgradeAttack));
  EXPECT_EQ(hitFor(), 3);
}

}  // namespace
}  // namespace skilltests
