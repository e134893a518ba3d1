/*
 * Offers the reed two enemies of different health and checks that one run of its skill electrifies
 * the healthier one alone.
 */
#include "skills/CS_LightningReed.h"

#include "cards/buffs/Buff_Electronic.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Buff::Buff_Electronic;
using LightningReedTest = CardSkillsTest;

TEST_F(LightningReedTest, ElectrifiesTheOpponentWithTheMostHealth) {
  CardDriver* reed = PlaceWith("LightningReed", CardType::NutsWall, 0, 0, false);
  CardDriver* weaker = Place(CardType::NormalZombie, 4, 1, true, 7);
  CardDriver* stronger = Place(CardType::NormalZombie, 4, 3, true, 9);
  Settle();
  std::shared_ptr<Game::Cards::Skill::CS_LightningReed> skill;
  ASSERT_TRUE(Skills(reed).TryGetSkill(skill));
  // Waits for the skill's own coroutine to finish, so the layers can be read directly after it.
  ASSERT_TRUE(StepUntilDone(reed->StartCoroutine(skill->Execute(nullptr, reed))));
  // 9 health beats 7, so both layers go to this one.
  EXPECT_EQ(Skills(stronger).GetbuffLayer<Buff_Electronic>(), 2);
  EXPECT_EQ(Skills(weaker).GetbuffLayer<Buff_Electronic>(), 0);
}

}  // namespace
}  // namespace skilltests
