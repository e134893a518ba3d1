/*
 * Checks that the PoisonousNail skill poisons the attacker named in a hit, and that hits naming no
 * attacker are taken without effect on others.
 */
#include "skills/CS_PoisonousNail.h"

#include "cards/buffs/Buff_Poisonous.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Buff::Buff_Poisonous;
using PoisonousNailTest = CardSkillsTest;

TEST_F(PoisonousNailTest, PoisonsWhoeverHitsItWhateverTheDamage) {
  CardDriver* nail = PlaceWith("PoisonousNail", CardType::NutsWall, 0, 0, false);
  CardDriver* enemy = Place(CardType::NormalZombie, 4, 0, true);
  Settle();
  // Damage is left unset on purpose: being hit is enough to hand out the two layers.
  auto zero = std::make_shared<AttackData>();
  zero->attacker = enemy;
  nail->Hurt(zero);
  StepSeconds(1.0f);
  EXPECT_EQ(Skills(enemy).GetbuffLayer<Buff_Poisonous>(), 2);
  // These hits carry a null attacker, which the skill has to cope with for each of the three
  // attack types.
  for (auto type : {Game::Cards::AttackType::Poisonous, Game::Cards::AttackType::Electronic,
                    Game::Cards::AttackType::Nail}) {
    auto noAttacker = std::make_shared<AttackData>();
    noAttacker->Damage = 1;
    noAttacker->attackType = type;
    nail->Hurt(noAttacker);
    StepSeconds(1.0f);
  }
  EXPECT_EQ(Skills(enemy).GetbuffLayer<Buff_Poisonous>(), 2) << "hits without an attacker poison nobody";
}

}  // namespace
}  // namespace skilltests
