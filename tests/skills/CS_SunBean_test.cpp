/*
 * Kills two SunBean cards, one by a zombie and one by poison, and checks what the zombie carries
 * afterwards.
 */
#include "skills/CS_SunBean.h"

#include "cards/buffs/Buff_SunBean.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Buff::Buff_SunBean;
using SunBeanTest = CardSkillsTest;

TEST_F(SunBeanTest, ItsKillerCarriesTheSunBeanAPoisonDeathGivesNothing) {
  CardDriver* bean = PlaceWith("SunBean", CardType::NutsWall, 0, 0, false);
  CardDriver* other = PlaceWith("SunBean", CardType::NutsWall, 0, 1, false);
  CardDriver* zombie = Place(CardType::NormalZombie, 4, 0, true);
  Settle();
  auto hit = std::make_shared<AttackData>();
  hit->Damage = 1000;
  hit->attacker = zombie;
  bean->Hurt(hit);
  StepSeconds(3.0f);
  EXPECT_EQ(Skills(zombie).GetbuffLayer<Buff_SunBean>(), 2);
  // This hit has no attacker, so the second bean has nobody to pass its layers to. The zombie
  // keeps the 2 from the first bean and does not rise to 4.
  auto poison = std::make_shared<AttackData>();
  poison->Damage = 1000;
  poison->attackType = Game::Cards::AttackType::Poisonous;
  other->Hurt(poison);
  StepSeconds(3.0f);
  EXPECT_EQ(Skills(zombie).GetbuffLayer<Buff_SunBean>(), 2);
}

}  // namespace
}  // namespace skilltests
