/*
 * Puts a shooter with a named attack variant opposite a zombie, lets it act once and compares
 * health and buff layers on the target and the cards around it. Positions are row first, then
 * column, and the shots travel along a column. Shoot places the basic pair, and a test adds its
 * bystanders afterwards; Settle has to come before ActOnce so that all of them are in place.
 * Health starts at 20 for most cards, so the loss can be read off directly.
 */
#include "skills/AttackVariant.h"

#include "cards/buffs/Buff_Electronic.h"
#include "cards/buffs/Buff_Ice.h"
#include "cards/buffs/Buff_Poisonous.h"
#include "cards/buffs/Buff_Power.h"
#include "skills/SkillFightSupport.h"

namespace skilltests {
namespace {

using namespace Game::Cards::Buff;

// Each call of Shoot overwrites both pointers, so they refer to the latest pair only.
class VariantTest : public SkillFightTest {
 protected:
  // A shooter at (0, 2) with the variant and an enemy at (2, 2).
  void Shoot(const char* variant, int damage = 2) {
    shooter = Place(CardType::PeaShooter, 0, 2, false);
    Data(shooter).ActualDamage = damage;
    // Passing null leaves the shooter with the skills it was placed with.
    if (variant) Skills(shooter).AddSkill(variant, false);
    target = Place(CardType::NormalZombie, 2, 2, true, 20);
  }
  CardDriver* shooter = nullptr;
  CardDriver* target = nullptr;
};

TEST_F(VariantTest, OnHitBuffsLandOnTheTargetEvenAtZeroDamageWhenTheVariantSaysSo) {
  struct Row {
    const char* variant;
    int damage;
    int venom, electricity, power, health;
  };
  // The first row strikes for 2, so 20 becomes 18 and the venom lands as well. The other three
  // have no damage: charge and weakness still land while the health stays at 20, but the snow
  // leaves no ice.
  const Row rows[] = {
      {"Attack_Poisonous", 2, 2, 0, 0, 18},
      {"ElectronicAttack", 0, 0, 3, 0, 20},
      {"Dirty", 0, 0, 0, -3, 20},
      {"SnowPeaShooter", 0, 0, 0, 0, 20},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.variant);
    Shoot(row.variant, row.damage);
    Settle();
    ASSERT_TRUE(ActOnce(shooter));
    EXPECT_EQ(Skills(target).GetbuffLayer<Buff_Poisonous>(), row.venom);
    EXPECT_EQ(Skills(target).GetbuffLayer<Buff_Electronic>(), row.electricity);
    EXPECT_EQ(Skills(target).GetbuffLayer<Buff_Power>(), row.power);
    EXPECT_EQ(Skills(target).GetbuffLayer<Buff_Ice>(), 0) << "the snow chill needs damage to strike";
    EXPECT_EQ(Health(target), row.health);
    // The next row uses the same cells, so the cards are cleared and given time to go first.
    grid->CleanAllCards();
    StepSeconds(2.0f);
  }
}

// The meal has 3 health and the glutton strikes for 3, so one bite kills it. Its attack of 2
// becomes 2 layers of power, and the glutton then strikes for 3 + 2 = 5.
TEST_F(VariantTest, AHungryZombieGainsTheAttackOfThePlantItEats) {
  CardDriver* glutton = Place(CardType::NormalZombie, 2, 2, true);
  Data(glutton).ActualDamage = 3;
  Skills(glutton).AddSkill("Hunger", false);
  CardDriver* meal = Place(CardType::PeaShooter, 1, 2, false, 3);
  Data(meal).ActualDamage = 2;
  Settle();
  // These references turn false once the object is destroyed, so the outcome can be asked without
  // touching a dead card through its raw pointer.
  engine::Ref<CardDriver> mealAlive(meal), gluttonAlive(glutton);
  ASSERT_TRUE(ActOnce(glutton));
  StepSeconds(3.0f);
  EXPECT_FALSE(mealAlive);
  ASSERT_TRUE(gluttonAlive);
  EXPECT_EQ(Skills(glutton).GetbuffLayer<Buff_Power>(), 2);
  EXPECT_EQ(Data(glutton).AttackDamage(), 5);
}

TEST_F(VariantTest, SunShotsPayOneSunPerStrike) {
  BuildSun();
  const int before = sun->CurrentSunCount;
  Shoot("SunAttack");
  // Two strikes at one sun each pay 2. Sun paid by damage would give 4 here.
  Data(shooter).ActualAttackMultiplier = 2;
  Settle();
  ASSERT_TRUE(ActOnce(shooter));
  StepSeconds(3.0f);
  EXPECT_EQ(sun->CurrentSunCount - before, 2);
}

// The splash of 1 takes the neighbours from 20 to 19, while the target loses only the 2 of the
// strike. The ice has no such exception: the target gets its layer too, and only the friendly wall
// is left out.
TEST_F(VariantTest, WinterMelonHurtsTheBlockButNotItsTargetAndChillsThemAll) {
  Shoot("WinterMelon");
  CardDriver* beside = Place(CardType::NormalZombie, 2, 3, true, 20);
  CardDriver* behind = Place(CardType::NormalZombie, 3, 1, true, 20);
  CardDriver* friendly = Place(CardType::NutsWall, 1, 2, false, 20);
  Settle();
  ASSERT_TRUE(ActOnce(shooter));
  EXPECT_EQ(Health(target), 18) << "only its own strike";
  EXPECT_EQ(Health(beside), 19);
  EXPECT_EQ(Health(behind), 19);
  EXPECT_EQ(Health(friendly), 20);
  for (CardDriver* chilled : {target, beside, behind}) EXPECT_EQ(Skills(chilled).GetbuffLayer<Buff_Ice>(), 1);
  EXPECT_EQ(Skills(friendly).GetbuffLayer<Buff_Ice>(), 0);
}

// The corner at (3, 3) shows that diagonal cells count as around the target.
TEST_F(VariantTest, WaterMelonSplashesTheOpposingCardsAroundItsTarget) {
  Shoot("WaterMelon");  // a splash of 3 in the fixture
  CardDriver* corner = Place(CardType::NormalZombie, 3, 3, true, 20);
  CardDriver* beside = Place(CardType::NormalZombie, 2, 1, true, 20);
  CardDriver* friendly = Place(CardType::NutsWall, 1, 3, false, 20);
  CardDriver* beyond = Place(CardType::NormalZombie, 4, 2, true, 20);
  Settle();
  ASSERT_TRUE(ActOnce(shooter));
  EXPECT_EQ(Health(target), 18) << "only its own strike";
  EXPECT_EQ(Health(corner), 17);
  EXPECT_EQ(Health(beside), 17);
  EXPECT_EQ(Health(friendly), 20) << "its own side is spared";
  EXPECT_EQ(Health(beyond), 20) << "two rows off is not around";
}

// The two zombies behind the target lose 3 each, from 20 to 17, and the target does not pay twice.
// The one at (3, 1) is nearer than the last but stands in another column.
TEST_F(VariantTest, ElectricSporesHurtAndChargeTheTargetsColumn) {
  Shoot("ElectricPumeShroom", 3);  // 2 layers in the fixture
  CardDriver* further = Place(CardType::NormalZombie, 3, 2, true, 20);
  CardDriver* last = Place(CardType::NormalZombie, 4, 2, true, 20);
  CardDriver* aside = Place(CardType::NormalZombie, 3, 1, true, 20);
  Settle();
  ASSERT_TRUE(ActOnce(shooter));
  EXPECT_EQ(Health(target), 17) << "the strike alone";
  for (CardDriver* struck : {further, last}) EXPECT_EQ(Health(struck), 17) << "the attack's damage again";
  for (CardDriver* charged : {target, further, last}) EXPECT_EQ(Skills(charged).GetbuffLayer<Buff_Electronic>(), 2);
  EXPECT_EQ(Health(aside), 20);
  EXPECT_EQ(Skills(aside).GetbuffLayer<Buff_Electronic>(), 0);
}

// The cell at (3, 2) is empty, so the damage must reach row 4 across a gap.
TEST_F(VariantTest, BigShroomHurtsTheRestOfTheTargetsColumn) {
  Shoot("BigShroom");
  CardDriver* further = Place(CardType::NormalZombie, 4, 2, true, 20);
  CardDriver* aside = Place(CardType::NormalZombie, 4, 1, true, 20);
  Settle();
  ASSERT_TRUE(ActOnce(shooter));
  EXPECT_EQ(Health(target), 18);
  EXPECT_EQ(Health(further), 18);
  EXPECT_EQ(Health(aside), 20);
}

TEST_F(VariantTest, ScaredyShroomHoldsFireOnlyWithAnEnemyRightInFront) {
  struct Row {
    bool enemyInFront;
    int farHealth;
  };
  for (Row row : {Row{true, 20}, Row{false, 18}}) {
    SCOPED_TRACE(row.enemyInFront);
    CardDriver* timid = Place(CardType::PeaShooter, 0, 0, false);
    // The card's own attack has to go, or its strikes would hide that the new skill holds fire.
    Skills(timid).RemoveSkill(typeid(CS_Attack));
    Skills(timid).AddSkill("ScaredyShroom", false);
    // A range of 4 covers the far zombie in row 3, so its full 20 health means the fire was held
    // and not that it was out of reach.
    Data(timid).ActualAttackRange = 4;
    CardDriver* front = row.enemyInFront ? Place(CardType::NormalZombie, 1, 0, true) : nullptr;
    CardDriver* far = Place(CardType::NormalZombie, 3, 0, true, 20);
    Settle();
    ASSERT_TRUE(ActOnce(timid));
    if (row.enemyInFront) {
      EXPECT_EQ(Health(front), 10);
    }
    EXPECT_EQ(Health(far), row.farHealth);
    grid->CleanAllCards();
    StepSeconds(2.0f);
  }
}

}  // namespace
}  // namespace skilltests
