/*
 * Hits a wall that holds the skill and measures the sun each hit brings, first with no damage,
 * then with a shield in front.
 */
#include "skills/CS_SunNuts.h"

#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using SunNutsTest = CardSkillsTest;

TEST_F(SunNutsTest, EveryHitGivesSunAlsoOneOfNoDamageOrSwallowedByAShield) {
  CardDriver* nut = PlaceWith("SunNuts", CardType::NutsWall, 0, 0, false);
  CardDriver* enemy = Place(CardType::NormalZombie, 4, 0, true);
  Settle();
  auto hit = [&](int damage) {
    auto data = std::make_shared<AttackData>();
    data->Damage = damage;
    data->attacker = enemy;
    const int before = Sun();
    nut->Hurt(data);
    StepSeconds(1.0f);
    return Sun() - before;
  };
  EXPECT_EQ(hit(0), 1);
  // The hit of 0 left health at its 10, so the same 10 after a hit of 3 shows that the shield
  // absorbed it.
  Skills(nut).AddCardBuff("Buffer", 1);
  EXPECT_EQ(hit(3), 1);
  EXPECT_EQ(Health(nut), 10) << "the shield took that hit";
}

}  // namespace
}  // namespace skilltests
