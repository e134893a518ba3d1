/*
 * Hits a card that has the Nail skill twice and checks that its thorns grow with each hit and
 * strike back one hit late.
 */
#include "skills/CS_Nail.h"

#include "cards/buffs/Buff_Thron.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Buff::Buff_Thron;
using NailTest = CardSkillsTest;

TEST_F(NailTest, EveryHitGrowsThornsThatAnswerOnlyLaterHits) {
  CardDriver* nail = PlaceWith("Nail", CardType::NutsWall, 0, 0, false);
  CardDriver* enemy = Place(CardType::NormalZombie, 4, 0, true, 10);
  Settle();
  auto hitFromEnemy = [&](int damage) {
    auto hit = std::make_shared<AttackData>();
    hit->Damage = damage;
    hit->attacker = enemy;
    nail->Hurt(hit);
    StepSeconds(1.0f);
  };
  // A hit of 0 still adds a layer. The second hit is answered by that one layer, 10 to 9, and then
  // adds the next.
  hitFromEnemy(0);
  EXPECT_EQ(Skills(nail).GetbuffLayer<Buff_Thron>(), 1);
  EXPECT_EQ(Health(enemy), 10) << "thorns added by a hit do not answer it";
  hitFromEnemy(1);
  EXPECT_EQ(Skills(nail).GetbuffLayer<Buff_Thron>(), 2);
  EXPECT_EQ(Health(enemy), 9);
}

}  // namespace
}  // namespace skilltests
