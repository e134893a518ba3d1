/*
 * Checks that a medic with no ally on the board gives the shield to itself.
 */
#include "skills/CS_Medic.h"

#include "cards/buffs/Buff_Buffer.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Buff::Buff_Buffer;
using MedicTest = CardSkillsTest;

TEST_F(MedicTest, AMedicAloneOnItsSideShieldsItself) {
  CardDriver* medic = PlaceWith("Medic", CardType::NormalZombie, 4, 0, true);
  // An opponent is present, so the medic must not take it for an ally.
  CardDriver* plant = Place(CardType::NutsWall, 0, 0, false);
  Settle();
  ASSERT_TRUE(ActOnce(medic));
  EXPECT_EQ(Skills(medic).GetbuffLayer<Buff_Buffer>(), 1);
  EXPECT_EQ(Skills(plant).GetbuffLayer<Buff_Buffer>(), 0);
}

}  // namespace
}  // namespace skilltests
