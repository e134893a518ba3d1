/*
 * Hits a SeaweedZombie card from different distances and checks when the damage counts and when
 * the card shows itself immune.
 */
#include "skills/CS_SeaweedZombie.h"

#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using SeaweedTest = CardSkillsTest;

// The attacker may be null, which stands for a hit that nobody made.
std::shared_ptr<AttackData> HitFrom(CardDriver* attacker, int damage) {
  auto hit = std::make_shared<AttackData>();
  hit->Damage = damage;
  hit->attacker = attacker;
  return hit;
}

TEST_F(SeaweedTest, OnlyOpposingCreaturesWithinItsOwnReachHurtIt) {
  struct Row {
    const char* name;
    int seaweedDamage;
    int attackerRow;  // -1: a hit without attacker
    int lost;
  };
  // The seaweed stands at row 4, so row 3 is one cell away and row 0 is four. The rows with 0
  // damage show that reach decides, not whether the seaweed could do harm.
  const Row rows[] = {
      {"in reach", 1, 3, 3},
      {"in reach with the seaweed at 0 damage", 0, 3, 3},
      {"out of reach", 1, 0, 0},
      {"out of reach at 0 damage", 0, 0, 0},
      {"no attacker", 1, -1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    grid->CleanAllCards();
    StepSeconds(2.0f);
    // The immunity text is searched for below; one left over from an earlier row would be taken
    // for this one's.
    floatText.texts.clear();
    CardDriver* seaweed = PlaceWith("SeaweedZombie", CardType::NormalZombie, 4, 2, true, 10);
    CardDriver* attacker = row.attackerRow >= 0 ? Place(CardType::PeaShooter, row.attackerRow, 2, false) : nullptr;
    Settle();
    Data(seaweed).ActualDamage = row.seaweedDamage;
    seaweed->Hurt(HitFrom(attacker, 3));
    StepSeconds(2.0f);
    EXPECT_EQ(10 - Health(seaweed), row.lost);
    const bool immune = std::any_of(floatText.texts.begin(), floatText.texts.end(),
                                    [](const auto& t) { return t.content == "免疫" && t.color == "#79d2ffff"; });
    // The text must appear exactly when the hit was ignored.
    EXPECT_EQ(immune, row.lost == 0);
  }
}

}  // namespace
}  // namespace skilltests
