/*
 * Lets cards die one after another and checks how three skills that listen for deaths respond.
 * Revenage gains a power layer, RevengeNuts gains 2 armour and UndeadShroom draws a card, each for
 * the death of an ally. The counts build up through the test, so the order of the kills matters.
 */
#include "skills/CS_Revenage.h"

#include "cards/buffs/Buff_Power.h"
#include "skills/CardSkillsSupport.h"
#include "support/LogCapture.h"

namespace skilltests {
namespace {

using Game::Cards::Buff::Buff_Power;
using RevengeTest = CardSkillsTest;

// The revenge nut and the undead shroom answer the same deaths; all three are checked here.
TEST_F(RevengeTest, AlliesDyingRaisePowerArmourAndDrawsButNotOwnOrEnemyDeaths) {
  CardDriver* revenge = PlaceWith("Revenage", CardType::NutsWall, 0, 0, false);
  CardDriver* nut = PlaceWith("RevengeNuts", CardType::NutsWall, 0, 1, false);
  CardDriver* undead = PlaceWith("UndeadShroom", CardType::NutsWall, 0, 2, false);
  CardDriver* ally = Place(CardType::PeaShooter, 1, 0, false);
  CardDriver* enemy = Place(CardType::NormalZombie, 4, 0, true);
  // Three cards for two expected draws: one is left at the end, so a hand that stays at 2 is not
  // explained by an empty pile.
  deck->drawPile->InitPile(MakeMany(CardType::PeaShooter, 3));
  Settle();
  testsupport::LogCapture logs;
  Kill(enemy);
  EXPECT_EQ(Skills(revenge).GetbuffLayer<Buff_Power>(), 0);
  EXPECT_EQ(Data(nut).Defence(), 0);
  EXPECT_EQ(hand->GetAllHandsCard().size(), 0u);
  Kill(ally);
  EXPECT_EQ(Skills(revenge).GetbuffLayer<Buff_Power>(), 1);
  EXPECT_EQ(Data(nut).Defence(), 2);
  EXPECT_TRUE(logs.Contains("复仇坚果护甲上升，因为Shooter死亡"));
  EXPECT_EQ(hand->GetAllHandsCard().size(), 1u);
  EXPECT_TRUE(std::any_of(floatText.texts.begin(), floatText.texts.end(), [](const auto& t) { return t.content == "归塚"; }));
  Kill(revenge);
  // The dying card itself had a death skill; for the other two it is an ally like any other, so
  // armour goes from 2 to 4.
  EXPECT_EQ(Data(nut).Defence(), 4) << "another ally";
  EXPECT_EQ(hand->GetAllHandsCard().size(), 2u);
  Kill(undead);
  EXPECT_EQ(hand->GetAllHandsCard().size(), 2u) << "its own death draws nothing";
}

}  // namespace
}  // namespace skilltests
