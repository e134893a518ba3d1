/*
 * Checks that a protector takes over hits meant for others in its row, where that protection ends,
 * and what is cleaned up when it dies. The hits carry an attacker and are given time to settle
 * before health is read. The last test covers the random id each protector gets.
 */
#include "skills/CS_HoloProtect.h"

#include <regex>

#include "engine/Random.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using HoloProtectTest = CardSkillsTest;

// Names the attacker as well as the damage, so the hit has a source on the board.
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
  // Of the 5 damage sent on from the ally, 2 go to this armour and 3 to health, hence 7.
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
  // Same row, but the target is itself a protector; the next hit is on an ordinary card in another
  // row.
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
  // Looks at the whole row, since a mark left on any cell would outlive its protector.
  for (int col = 0; col < grid->Width(); ++col) EXPECT_TRUE(Cell(1, col)->CardMarks.empty()) << col;
  // The hit has to land on the ally again: 10 - 4 = 6.
  ally->Hurt(HitFrom(enemy, 4));
  StepSeconds(2.0f);
  EXPECT_EQ(Health(ally), 6);
}

TEST_F(HoloProtectTest, TheMarkIdComesFromTheSharedGeneratorSoASeedMakesItAgain) {
  // Gives an empty string if the skill is not found, which the format check at the end would
  // reject.
  auto protectorId = [this](int col) {
    CardDriver* protector = PlaceWith("HoloProtect", CardType::NutsWall, 1, col, false, 10);
    std::shared_ptr<Game::Cards::Skill::CS_HoloProtect> skill;
    return Skills(protector).TryGetSkill(skill) ? skill->guid : std::string();
  };
  engine::Random::InitState(42);
  const auto before = engine::Random::DrawCount();
  const std::string first = protectorId(0);
  EXPECT_GT(engine::Random::DrawCount(), before);
  const std::string second = protectorId(1);
  // Starting the same sequence again must repeat the first id even in another column, so the
  // position plays no part in it.
  engine::Random::InitState(42);
  EXPECT_EQ(protectorId(2), first);
  EXPECT_NE(second, first);
  // The shape of a version 4 UUID: the third group starts with 4 and the fourth with 8, 9, a or b.
  EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
      << first;
}

}  // namespace
}  // namespace skilltests
