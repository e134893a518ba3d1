// The skill cards that change one card's numbers: armour, health, attack
// multiplier, range and attack through "Power", each played from the hand on
// a card of the board.
#include <functional>

#include <gmock/gmock.h>

#include "usages/skill/SkillCardPlaySupport.h"

namespace usagetests {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Plays stat-changing skill cards on a small board and checks the numbers they leave on the cards
// there. SetUp plants two friendly creatures, a friendly card turned into cover and one enemy, and
// the tests aim at these through scripted clicks. The first test looks only at which cells a
// picked card offers, the second runs a table of plays on the pea, and the last follows one buff
// past the end of the turn. The table replaces the pea for each row, while the other three cards
// stay and carry their state from row to row.
class StatUsagesTest : public SkillCardTest {
 public:
  void SetUp() override {
    SkillCardTest::SetUp();
    pea = Plant(CardType::PeaShooter, 0, 1);
    nut = Plant(CardType::NutsWall, 1, 2);
    cover = Plant(CardType::Repeater, 0, 3);
    // The class decides who counts as a creature: as Grid, this Repeater is still offered to cards
    // that take a friendly card but not to those that want a creature.
    Data(cover).CardClass = Game::Cards::CardClass::Grid;
    zombie = Plant(CardType::NormalZombie, 4, 3, true);
  }
  // Points at the card now on 0,1; the table test reassigns it for each row, so row lambdas must
  // read it through the fixture rather than keep a copy.
  CardDriver* pea = nullptr;
  CardDriver* nut = nullptr;
  CardDriver* cover = nullptr;
  CardDriver* zombie = nullptr;
};

// Friendly card: the creatures and the cover; friendly creature: the creatures only.
TEST_F(StatUsagesTest, EachCardAimsAtItsKindOfCard) {
  const std::vector<std::string> friends{"0,1", "1,2", "0,3"};
  const std::vector<std::string> creatures{"0,1", "1,2"};
  const std::vector<std::pair<CardType, std::vector<std::string>>> rows{
      {CardType::BaoTuan, creatures},      {CardType::CapacityUp, friends},   {CardType::EclipseShower, friends},
      {CardType::FirstAid, friends},       {CardType::GongFangJianBei, creatures}, {CardType::JiaoShui, creatures},
      {CardType::JiFa, friends},           {CardType::JinShiYan, creatures},  {CardType::Mirror, friends},
      {CardType::Overload, friends},       {CardType::PoisonArmor, friends},  {CardType::ShellRecast, friends},
      {CardType::SniperRifle, friends},    {CardType::SunArmor, friends},     {CardType::WeiLiChaiFen, creatures},
  };
  for (const auto& [type, expected] : rows) {
    SCOPED_TRACE(Quillmoor::EnumToString(type));
    CardDriver* card = ToHand(type);
    Pick(card);
    EXPECT_THAT(Outlined(), UnorderedElementsAreArray(expected));
    // The enemy's cell. The click must leave the skill card in the hand, so nothing is spent.
    ClickCell(4, 3);
    EXPECT_TRUE(InHand(card)) << "an enemy is never the target";
    // The refused card is still picked; clearing the target lets the next row start its own pick.
    display->target.Reset();
    StepSeconds(0.1f);
  }
}

struct StatRow {
  const char* name;
  CardType card;
  // Sets up the numbers before the play; pea is the card aimed at.
  std::function<void(StatUsagesTest&)> before;
  // Runs right after the play, before the closing wait is stepped, so the numbers must already
  // have changed by then.
  std::function<void(StatUsagesTest&)> check;
  // Seconds the effect keeps input locked, tested 0.05 s either side: 0.25 means locked at 0.20
  // and free at 0.30. Zero means no lock at all.
  float wait;
  // 1 is the click alone; 2 means the effect shakes the card as well.
  int shakes;  // of the aimed card, the click's own shake included
};

TEST_F(StatUsagesTest, EachCardChangesTheNumbersOfTheCardAimedAt) {
  auto set = [](CardDriver* d, int max, int health, int armour) {
    Data(d).MaxHealth = max;
    Data(d).SetHealth(health);
    Data(d).SetDefence(armour);
  };
  const std::vector<StatRow> rows{
      {"huddle shares half the armour with the other creatures",
       CardType::BaoTuan, [&](auto& t) { set(t.pea, 4, 4, 5); },
       [](auto& t) {
         EXPECT_EQ(Data(t.pea).Defence(), 5) << "keeps its own";
         // Half of 5 rounds down to 2. By the same rounding 1 armour gives 0, which is why the
         // next row expects no wait and no extra shake.
         EXPECT_EQ(Data(t.nut).Defence(), 2);
         EXPECT_EQ(Data(t.cover).Defence(), 0) << "not a creature";
         EXPECT_EQ(Data(t.zombie).Defence(), 0);
         EXPECT_EQ(Count(t.nut, "flash white"), 1);
       },
       0.25f, 2},
      {"huddle with 1 armour does nothing", CardType::BaoTuan, [&](auto& t) { set(t.pea, 4, 4, 1); },
       [](auto& t) { EXPECT_EQ(Data(t.nut).Defence(), 0); }, 0.0f, 1},
      {"capacity adds a strike", CardType::CapacityUp, nullptr,
       [](auto& t) {
         EXPECT_EQ(Data(t.pea).ActualAttackMultiplier, 2);
         EXPECT_EQ(Count(t.pea, "flash white"), 1);
       },
       0.0f, 1},
      {"eclipse with attack 0 and health 6", CardType::EclipseShower,
       [&](auto& t) {
         Data(t.pea).ActualDamage = 0;
         set(t.pea, 6, 6, 0);
       },
       [](auto& t) {
         // Attack and health trade places. Health would become the old attack, 0, but is held at 1
         // so the card survives; Power makes up the attack, 6 - 0 = 6 layers.
         EXPECT_EQ(Data(t.pea).MaxHealth, 1);
         EXPECT_EQ(Data(t.pea).Health(), 1);
         EXPECT_EQ(Layers(t.pea, "Power"), 6);
         EXPECT_EQ(Data(t.pea).AttackDamage(), 6);
         EXPECT_EQ(Count(t.pea, "flash red"), 1);
       },
       0.3f, 1},
      {"eclipse with attack 7 and health 4 lowers the attack", CardType::EclipseShower,
       [&](auto& t) {
         Data(t.pea).ActualDamage = 7;
         set(t.pea, 4, 4, 0);
       },
       [](auto& t) {
         EXPECT_EQ(Data(t.pea).Health(), 7);
         // Power may go negative: 4 - 7 = -3 layers, so attack reads 7 - 3 = 4.
         EXPECT_EQ(Layers(t.pea, "Power"), -3);
         EXPECT_EQ(Data(t.pea).AttackDamage(), 4);
       },
       0.3f, 1},
      {"eclipse with attack 4 and health 4 adds no buff", CardType::EclipseShower,
       [&](auto& t) {
         Data(t.pea).ActualDamage = 4;
         set(t.pea, 9, 4, 0);
       },
       [](auto& t) {
         // The maximum follows the old attack too, dropping from 9 to 4. The difference of 4 - 4
         // is 0, so no Power is added.
         EXPECT_EQ(Data(t.pea).MaxHealth, 4);
         EXPECT_EQ(Data(t.pea).Health(), 4);
         EXPECT_FALSE(Has(t.pea, "Power"));
       },
       0.3f, 1},
      {"first aid heals a third of 10", CardType::FirstAid, [&](auto& t) { set(t.pea, 10, 1, 0); },
       [](auto& t) { EXPECT_EQ(Data(t.pea).Health(), 4); }, 0.3f, 2},
      {"first aid on a maximum of 2 heals nothing", CardType::FirstAid, [&](auto& t) { set(t.pea, 2, 1, 0); },
       [](auto& t) { EXPECT_EQ(Data(t.pea).Health(), 1); }, 0.3f, 2},
      {"attack and defence turns attack into armour", CardType::GongFangJianBei,
       [&](auto& t) { Data(t.pea).ActualDamage = 3; }, [](auto& t) { EXPECT_EQ(Data(t.pea).Defence(), 3); }, 0.25f,
       2},
      {"watering raises the maximum before it heals", CardType::JiaoShui, [&](auto& t) { set(t.pea, 4, 4, 0); },
       [](auto& t) {
         // The card starts full at 4 of 4, so the 3 points of healing only fit once the maximum
         // has risen to 7.
         EXPECT_EQ(Data(t.pea).MaxHealth, 7);
         EXPECT_EQ(Data(t.pea).Health(), 7);
       },
       0.25f, 2},
      {"stimulate doubles maximum, then health", CardType::JiFa, [&](auto& t) { set(t.pea, 4, 3, 0); },
       [](auto& t) {
         EXPECT_EQ(Data(t.pea).MaxHealth, 8);
         EXPECT_EQ(Data(t.pea).Health(), 6);
       },
       0.6f, 2},
      {"lens lowers the range and adds power", CardType::JinShiYan, nullptr,
       [](auto& t) {
         EXPECT_EQ(Data(t.pea).AttackRange(), 1);
         EXPECT_EQ(Layers(t.pea, "Power"), 3);
       },
       0.25f, 2},
      {"lens counts a range bonus once", CardType::JinShiYan,
       [&](auto& t) { Data(t.pea).AttackRangeCalculator().AddPass("bonus", 1, [](int v) { return v + 4; }); },
       [](auto& t) {
         // The base range of 3 plus the bonus of 4 gives 7. The loss must come off the stored
         // base, 3 - 2 = 1, which the bonus lifts to 5; storing the computed 5 would add the bonus
         // again and give 9.
         EXPECT_EQ(Data(t.pea).AttackRange(), 5) << "7 less 2";
         EXPECT_EQ(Data(t.pea).ActualAttackRange, 1);
       },
       0.25f, 2},
      {"lens never takes the range below 1", CardType::JinShiYan, [&](auto& t) { Data(t.pea).ActualAttackRange = 1; },
       [](auto& t) { EXPECT_EQ(Data(t.pea).AttackRange(), 1); }, 0.25f, 2},
      {"mirror adds health to armour up to 999 and marks it", CardType::Mirror,
       [&](auto& t) { set(t.pea, 700, 700, 400); },
       [](auto& t) {
         // 400 + 700 would be 1100, so the cap applies.
         EXPECT_EQ(Data(t.pea).Defence(), 999);
         EXPECT_EQ(Layers(t.pea, "Mirror"), 1);
       },
       0.3f, 2},
      {"overload doubles the armour and marks it", CardType::Overload, [&](auto& t) { set(t.pea, 4, 4, 3); },
       [](auto& t) {
         EXPECT_EQ(Data(t.pea).Defence(), 6);
         EXPECT_EQ(Layers(t.pea, "Overload"), 1);
       },
       0.3f, 2},
      {"poison armour adds the poison layers as armour", CardType::PoisonArmor,
       [&](auto& t) { steps::AddLayers(t.pea, "Venom", 3); },
       [](auto& t) {
         EXPECT_EQ(Data(t.pea).Defence(), 3);
         EXPECT_EQ(Layers(t.pea, "Venom"), 3) << "the poison stays";
       },
       0.25f, 2},
      {"shell recast turns armour into health", CardType::ShellRecast, [&](auto& t) { set(t.pea, 4, 2, 3); },
       [](auto& t) {
         // The 3 armour goes onto both numbers: maximum 4 + 3 and health 2 + 3, leaving the card
         // as wounded as before.
         EXPECT_EQ(Data(t.pea).MaxHealth, 7);
         EXPECT_EQ(Data(t.pea).Health(), 5);
         EXPECT_EQ(Data(t.pea).Defence(), 0);
       },
       0.3f, 2},
      {"shell recast without armour does nothing", CardType::ShellRecast, [&](auto& t) { set(t.pea, 4, 2, 0); },
       [](auto& t) { EXPECT_EQ(Data(t.pea).MaxHealth, 4); }, 0.0f, 1},
      {"sniper rifle adds 4 range", CardType::SniperRifle, nullptr,
       [](auto& t) { EXPECT_EQ(Data(t.pea).AttackRange(), 7); }, 0.25f, 2},
      {"sun armour adds its value", CardType::SunArmor, nullptr, [](auto& t) { EXPECT_EQ(Data(t.pea).Defence(), 3); },
       0.3f, 2},
      {"power split halves the attack and adds a strike", CardType::WeiLiChaiFen,
       [&](auto& t) { Data(t.pea).ActualDamage = 7; },
       [](auto& t) {
         // The loss is half of 7 rounded down, so the attack left is rounded up: 7 - 3 = 4. It is
         // held as negative Power layers.
         EXPECT_EQ(Layers(t.pea, "Power"), -3);
         EXPECT_EQ(Data(t.pea).AttackDamage(), 4);
         EXPECT_EQ(Data(t.pea).ActualAttackMultiplier, 2);
       },
       0.25f, 2},
  };
  for (const StatRow& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh aimed card per row.
    if (CardDriver* old = Cell(0, 1)->GetCardDriver()) old->StartDriverCoroutine(old->DestroySelf(false));
    // Lets the old card's destruction run before a new one is planted on the same cell.
    StepSeconds(0.1f);
    // The first huddle row leaves 2 armour here, which would break the next row's expected 0.
    Data(nut).SetDefence(0);
    pea = Plant(CardType::PeaShooter, 0, 1);
    if (row.before) row.before(*this);
    // Cleared after the row's set-up, so that only what the play itself shows is counted.
    ClearEffects({pea, nut, cover, zombie});
    const int sun = Sun();
    ASSERT_TRUE(PlayOn(row.card, 0, 1));
    // Rows whose effect does nothing still cost 1 sun and discard the card.
    EXPECT_EQ(Sun(), sun - 1);
    EXPECT_TRUE(PlayedInDiscard());
    row.check(*this);
    EXPECT_EQ(Count(pea, "shake"), row.shakes);
    // Has to come before any other time step, because the wait is measured from the click.
    ExpectClosingWait(row.wait);
    StepSeconds(0.5f);
  }
}

TEST_F(StatUsagesTest, TheMirrorsArmourGoesAtTheEndOfTheActionPhase) {
  Data(pea).SetDefence(2);
  ASSERT_TRUE(PlayOn(CardType::Mirror, 0, 1));
  // Longer than Mirror's 0.3 s closing wait, so the input is free again before the turn ends.
  StepSeconds(0.5f);
  // The pea's health of 4 on top of its own 2 armour.
  ASSERT_EQ(Data(pea).Defence(), 6);
  EndTurn();
  // The 2 armour it had before the play is lost along with the 4 gained.
  EXPECT_EQ(Data(pea).Defence(), 0);
  StepSeconds(0.1f);
  EXPECT_FALSE(Has(pea, "Mirror"));
}

}  // namespace
}  // namespace usagetests
