/*
 * Hits two cards twice, first within their armour and then beyond it, to show that the gain
 * depends on lost health.
 */
#include "skills/CS_DefenseRadish.h"

#include "cards/buffs/Buff_Power.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Buff::Buff_Power;
using DefenseRadishTest = CardSkillsTest;

// The evil shooter gains Power by the same rule; both are checked here.
TEST_F(DefenseRadishTest, OnlyHitsThatReachHealthGiveArmourOrPower) {
  CardDriver* radish = PlaceWith("DefenseRadish", CardType::NutsWall, 0, 0, false);
  CardDriver* evil = PlaceWith("EvilShooter", CardType::NutsWall, 0, 1, false);
  Settle();
  for (CardDriver* card : {radish, evil}) {
    // The hit of 3 leaves 2 armour; the later hit of 4 uses that up and takes 2 health.
    Data(card).SetDefence(5);
    card->Hurt(3);
    StepSeconds(1.0f);
  }
  EXPECT_EQ(Data(radish).Defence(), 2) << "absorbed by armour: nothing gained";
  EXPECT_EQ(Skills(evil).GetbuffLayer<Buff_Power>(), 0);
  for (CardDriver* card : {radish, evil}) {
    card->Hurt(4);
    StepSeconds(1.0f);
  }
  // Not the old armour, which the second hit consumed, but 2 newly gained.
  EXPECT_EQ(Data(radish).Defence(), 2);
  EXPECT_EQ(Skills(evil).GetbuffLayer<Buff_Power>(), 1);
}

}  // namespace
}  // namespace skilltests
