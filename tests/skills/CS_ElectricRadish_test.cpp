/*
 * Strikes cards of both sides with electric and normal hits and follows the radish's armour, which
 * must rise only for electric hits on opponents.
 */
#include "skills/CS_ElectricRadish.h"

#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using ElectricRadishTest = CardSkillsTest;

TEST_F(ElectricRadishTest, GainsArmourForEachOpponentStruckByElectricityOnly) {
  CardDriver* radish = PlaceWith("ElectricRadish", CardType::NutsWall, 0, 0, false);
  CardDriver* ally = Place(CardType::NutsWall, 0, 1, false);
  CardDriver* first = Place(CardType::NormalZombie, 4, 0, true);
  CardDriver* second = Place(CardType::NormalZombie, 4, 1, true);
  Settle();
  auto strike = [&](CardDriver* target, Game::Cards::AttackType type) {
    auto hit = std::make_shared<AttackData>();
    hit->Damage = 1;
    hit->attackType = type;
    target->Hurt(hit);
    StepSeconds(1.0f);
  };
  // Two different opponents, one armour each, so the radish reaches 2.
  strike(first, Game::Cards::AttackType::Electronic);
  strike(second, Game::Cards::AttackType::Electronic);
  EXPECT_EQ(Data(radish).Defence(), 2);
  // Each of these breaks one condition, the wrong side and then the wrong type, so the armour
  // stays at 2.
  strike(ally, Game::Cards::AttackType::Electronic);
  strike(first, Game::Cards::AttackType::Normal);
  EXPECT_EQ(Data(radish).Defence(), 2);
}

}  // namespace
}  // namespace skilltests
