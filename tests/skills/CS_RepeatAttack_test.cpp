/*
 * Checks skills that change how a shooter strikes: how many volleys it fires, what a hit adds to
 * its target and which columns it covers. A skill is added by asset name and removed by its type,
 * and the effect is read from the shooter's data or from the enemy after one action. Several tests
 * look at what remains after a removal, since neither bonus volleys nor hit handlers may outlive
 * their skill.
 */
#include "skills/CS_RepeatAttack.h"

#include "skills/CS_ThreeAttack.h"

#include "cards/buffs/Buff_Ice.h"
#include "skills/SkillFightSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Buff::Buff_Ice;

TEST_F(SkillFightTest, RepeatAttackRaisesTheMultiplierOnceHoweverOftenTheCardIsRebuilt) {
  auto card = Game::Cards::CardFactory::CreateCard(CardType::PeaShooter, false);
  card->SkillManager()->AddSkill("RepeatAttack", false);
  // Shared with the card, so the record can still be read after card.reset() below.
  std::shared_ptr<Game::Cards::CardData> record = card->cardData;
  EXPECT_EQ(record->AttackMultiplier(), 2);
  // Building a card from a record attaches its skills again. The bonus must not pile up: it stays
  // at 2 and does not grow to 3, 4 and 5.
  for (int build = 0; build < 3; ++build) {
    auto rebuilt = Game::Cards::CardFactory::CreateCard(record);
    EXPECT_EQ(rebuilt->cardData->AttackMultiplier(), 2) << "build " << build;
  }
  EXPECT_EQ(record->ActualAttackMultiplier, 1) << "the stored base is never written";
  card.reset();
  EXPECT_EQ(record->AttackMultiplier(), 2) << "the record keeps its volleys when its card objects go";
  EXPECT_EQ(Game::Cards::CardData::FromJson(record->ToJson()).AttackMultiplier(), 2) << "and so does its save";
}

TEST_F(SkillFightTest, RepeatAttackWithABuffGivesOneLayerPerHitUntilRemoved) {
  CardDriver* shooter = Place(CardType::PeaShooter, 0, 0, false, 10);
  CardDriver* enemy = Place(CardType::NormalZombie, 2, 0, true, 50);
  Settle();
  Skills(shooter).AddSkill("RepeatIceAttack", false);
  ASSERT_TRUE(ActOnce(shooter));
  // 50 - 3 * 2 = 44. Each volley adds an ice layer, and the third turns the layers into a freeze,
  // so the count is back at 0 while the buff itself is still there.
  EXPECT_EQ(Health(enemy), 44) << "three volleys of 2";
  EXPECT_EQ(Skills(enemy).GetbuffLayer<Buff_Ice>(), 0) << "the third layer froze it";
  EXPECT_TRUE(Skills(enemy).IsContainsSkill(typeid(Game::Cards::Buff::Buff_Ice)));

  Skills(shooter).RemoveSkill(typeid(Game::Cards::Skill::CS_RepeatAttack));
  EXPECT_EQ(Data(shooter).AttackMultiplier(), 1);
  // Clears the freeze, so that any ice found later could only come from the next hit. That hit is
  // a single volley: 44 - 2 = 42.
  Skills(enemy).RemoveAllBuff();
  Step();
  ASSERT_TRUE(ActOnce(shooter));
  EXPECT_EQ(Health(enemy), 42);
  EXPECT_EQ(Skills(enemy).GetbuffLayer<Buff_Ice>(), 0) << "no handler left behind";
}

TEST_F(SkillFightTest, ArmourBreakDoublesAStrikeOnAnArmouredTarget) {
  struct Row {
    int armour;
    int armourAfter;
    int healthAfter;
  };
  // Against 5 armour the strike of 4 doubles to 8: 5 are absorbed and 3 reach the health, 10 to 7.
  // Without armour it stays 4, 10 to 6.
  for (Row row : {Row{5, 0, 7}, Row{0, 0, 6}}) {
    SCOPED_TRACE(row.armour);
    CardDriver* shooter = Place(CardType::PeaShooter, 0, 0, false);
    Data(shooter).ActualDamage = 4;
    Skills(shooter).AddSkill("ArmorBreak", false);
    CardDriver* enemy = Place(CardType::NormalZombie, 2, 0, true, 10);
    Data(enemy).SetDefence(row.armour);
    Settle();
    ASSERT_TRUE(ActOnce(shooter));
    EXPECT_EQ(Data(enemy).Defence(), row.armourAfter);
    EXPECT_EQ(Health(enemy), row.healthAfter);
    grid->CleanAllCards();
    StepSeconds(2.0f);
  }
}

TEST_F(SkillFightTest, SnowShooterChillsOncePerStrikeThatLands) {
  CardDriver* shooter = Place(CardType::PeaShooter, 0, 0, false);
  Skills(shooter).AddSkill("SnowPeaShooter", false);
  // Two strikes give two layers, one short of the three that freeze and reset the count.
  Data(shooter).ActualAttackMultiplier = 2;
  CardDriver* enemy = Place(CardType::NormalZombie, 2, 0, true, 50);
  Settle();
  ASSERT_TRUE(ActOnce(shooter));
  EXPECT_EQ(Skills(enemy).GetbuffLayer<Buff_Ice>(), 2);
}

TEST_F(SkillFightTest, ThreeAttackAddedThenRemovedLeavesInertSideLanes) {
  CardDriver* shooter = Place(CardType::PeaShooter, 0, 1, false);
  Settle();
  Skills(shooter).AddSkill("ThreeAttack", false);
  Skills(shooter).RemoveSkill(typeid(Game::Cards::Skill::CS_ThreeAttack));
  auto attack = CS_Attack::GetAttackSkill(shooter->GetCard());
  // Pairs of column offset and strike count. The side lanes stay in the list with 0 strikes, so
  // the range list must skip them and return the three cells of the own column.
  EXPECT_EQ(attack->GetKeyvaluePairListInAttackModeDic(), (std::vector<std::pair<int, int>>{{0, 1}, {-1, 0}, {1, 0}}));
  EXPECT_EQ(attack->GetAttackRangeList(Cell(0, 1))->size(), 3u) << "own column only";
}

}  // namespace
}  // namespace skilltests
