/*
 * Follows the poison of one PoisonousPotato card from its start, through one trigger, to the card
 * that kills it.
 */
#include "skills/CS_PoisonousPotato.h"

#include "cards/buffs/Buff_Poisonous.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Buff::Buff_Poisonous;
using PoisonousPotatoTest = CardSkillsTest;

TEST_F(PoisonousPotatoTest, CarriesPoisonItIsImmuneToAndHandsWhatIsLeftToItsKiller) {
  CardDriver* potato = PlaceWith("PoisonousPotato", CardType::NutsWall, 0, 0, false);
  CardDriver* zombie = Place(CardType::NormalZombie, 1, 0, true);
  Settle();
  ASSERT_EQ(Skills(potato).GetbuffLayer<Buff_Poisonous>(), 3);
  // Triggering uses up one of the three layers without costing health. The killer then receives
  // the two that are left, not the starting three.
  Skills(potato).Trigger<Buff_Poisonous>(potato, 1, nullptr);
  StepSeconds(1.0f);
  EXPECT_EQ(Health(potato), 10) << "immune to its own poison";
  EXPECT_EQ(Skills(potato).GetbuffLayer<Buff_Poisonous>(), 2);
  auto hit = std::make_shared<AttackData>();
  hit->Damage = 1000;
  hit->attacker = zombie;
  potato->Hurt(hit);
  StepSeconds(3.0f);
  EXPECT_EQ(Skills(zombie).GetbuffLayer<Buff_Poisonous>(), 2);
}

}  // namespace
}  // namespace skilltests
