/*
 * Lets a wounded or a full drinker strike and checks both its health and its cap afterwards.
 */
#include "skills/CS_BloodDrink.h"

#include "skills/SkillFightSupport.h"

namespace skilltests {
namespace {

// The fixture's "BloodDrink": heals 2 ("value") and raises the cap by 3 ("value2") per hit.
TEST_F(SkillFightTest, BloodDrinkRaisesTheCapThenHealsOnEveryHit) {
  struct Row {
    int health, volleys;
    int maxAfter, healthAfter;
  };
  // Two volleys from 5 of 10 give a cap of 10 + 3 + 3 = 16 and a health of 5 + 2 + 2 = 9. The full
  // card shows the order: healing before raising the cap would leave it at 10 and not at 12.
  const Row rows[] = {
      {5, 1, 13, 7},
      {5, 2, 16, 9},
      {10, 1, 13, 12},  // already full: the heal fills part of the new room
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.health * 10 + row.volleys);
    CardDriver* drinker = Place(CardType::PeaShooter, 0, 2, false, 10);
    Data(drinker).SetHealth(row.health);
    Data(drinker).ActualAttackMultiplier = row.volleys;
    Skills(drinker).AddSkill("BloodDrink", false);
    Place(CardType::NormalZombie, 2, 2, true, 50);
    Settle();
    ASSERT_TRUE(ActOnce(drinker));
    EXPECT_EQ(Data(drinker).MaxHealth, row.maxAfter);
    EXPECT_EQ(Health(drinker), row.healthAfter);
    grid->CleanAllCards();
    StepSeconds(2.0f);
  }
}

TEST_F(SkillFightTest, BloodDrinkDoesNothingBeforeItsCardHasADriver) {
  auto card = Game::Cards::CardFactory::CreateCard(CardType::PeaShooter, false);
  card->SkillManager()->AddSkill("BloodDrink", false);
  const int maxHealth = card->cardData->MaxHealth;
  // The hit is raised by hand on a card that was never placed; the cap must stay as it was.
  CS_Attack::GetAttackSkill(card.get())->OnAttackTarget.Invoke(nullptr);
  EXPECT_EQ(card->cardData->MaxHealth, maxHealth);
}

}  // namespace
}  // namespace skilltests
