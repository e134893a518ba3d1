/*
 * Lets a shooter with the skill attack one target and checks what each volley costs it, including
 * the case where the cost kills it before its next volley.
 */
#include "skills/CS_Fragile.h"

#include "skills/SkillFightSupport.h"

namespace skilltests {
namespace {

// The fixture's "Fragile" costs 3 ("LoseVal") per hit, past any armour.
TEST_F(SkillFightTest, FragileCostsItsCardHealthPastArmourOnEveryHit) {
  struct Row {
    int health, armour, volleys;
    int healthAfter, targetLost;
    bool alive;
  };
  // Each volley deals 2 and costs 3. In the second row two volleys take the shooter from 10 to 4
  // and the target from 20 to 16.
  const Row rows[] = {
      {10, 5, 1, 7, 2, true},
      {10, 0, 2, 4, 4, true},
      {3, 5, 2, 0, 2, false},  // the first hit costs its last health: no second strike
  };
  for (const Row& row : rows) {
    // Packs the row into one number for the failure message: 10, 5 and 1 give 1051.
    SCOPED_TRACE(row.health * 100 + row.armour * 10 + row.volleys);
    CardDriver* fragile = Place(CardType::PeaShooter, 0, 2, false, row.health);
    Data(fragile).SetDefence(row.armour);
    Data(fragile).ActualAttackMultiplier = row.volleys;
    Skills(fragile).AddSkill("Fragile", false);
    CardDriver* target = Place(CardType::NormalZombie, 2, 2, true, 20);
    Settle();
    // Taken before the action, since the last row's shooter may be gone afterwards.
    engine::Ref<CardDriver> alive(fragile);
    ASSERT_TRUE(ActOnce(fragile));
    EXPECT_EQ(Health(target), 20 - row.targetLost);
    EXPECT_EQ(static_cast<bool>(alive) && !alive->IsDead(), row.alive);
    if (row.alive) {
      EXPECT_EQ(Health(fragile), row.healthAfter);
      EXPECT_EQ(Data(fragile).Defence(), row.armour) << "the armour is passed over";
    }
    grid->CleanAllCards();
    StepSeconds(2.0f);
  }
}

}  // namespace
}  // namespace skilltests
