#include "skills/CS_HoloProtect.h"

#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using HoloProtectTest = CardSkillsTest;

std::shared_ptr<AttackData> HitFrom(CardDriver* attacker, int damage) {
  auto hit = std::make_shared<AttackData>();
  hit->Damage = damage;
  hit->attacker = attacker;
  return hit;
}

TEST_F(HoloProtectTest, TheProtectorTakesTheHitsOfItsRowAfterItsArmour) {
  CardDriver* protector = PlaceWith("HoloProtect", CardType::NutsWall, 1, 0, false, 10);
  CardDriver* ally = Place(CardType::PeaShooter, 1, 3, false, 10);
  CardDriver* enemy = Place(CardType::NormalZombie, 4, 3, true);
  Settle();
  Data(protector).SetDefence(2);
  ally->Hurt(HitFrom(enemy, 5));
  StepSeconds(2.0f);
  EXPECT_EQ(Health(ally), 10);
  EXPECT_EQ(Data(protector).Defence(), 0);
  EXPECT_EQ(Health(protector), 7);
}

TEST_F(HoloProtectTest, ProtectorsDoNotProtectEachOtherNorCardsOfOtherRows) {
  CardDriver* protector = PlaceWith("HoloProtect", CardType::NutsWall, 1, 0, false, 10);
  CardDriver* otherProtector = PlaceWith("HoloProtect", CardType::NutsWall, 1, 2, false, 10);
  CardDriver* elsewhere = Place(CardType::PeaShooter, 0, 3, false, 10);
  CardDriver* enemy = Place(CardType::NormalZombie, 4, 3, true);
  Settle();
  otherProtector->Hurt(HitFrom(enemy, 4));
  elsewhere->Hurt(HitFrom(enemy, 4));
  StepSeconds(2.0f);
  EXPECT_EQ(Health(otherProtector), 6);
  EXPECT_EQ(Health(elsewhere), 6);
  EXPECT_EQ(Health(protector), 10);
}

TEST_F(HoloProtectTest, AProtectorThatLeavesTakesItsMarksAndListenersWithIt) {
  CardDriver* protector = PlaceWith("HoloProtect", CardType::NutsWall, 1, 0, false, 10);
  CardDriver* ally = Place(CardType::PeaShooter, 1, 3, false, 10);
  CardDriver* enemy = Place(CardType::NormalZombie, 4, 3, true);
  Settle();
  Kill(protector);
  for (int col = 0; col < grid->Width(); ++col) EXPECT_TRUE(Cell(1, col)->CardMarks.empty()) << col;
  ally->Hurt(HitFrom(enemy, 4));
  StepSeconds(2.0f);
  EXPECT_EQ(Health(ally), 6);
}

}  // namespace
}  // namespace skilltests
