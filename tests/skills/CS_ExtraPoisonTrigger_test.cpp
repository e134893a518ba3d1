/*
 * Runs the trigger once against a poisoned enemy, a healthy enemy and a poisoned ally, and checks
 * that one poison tick reaches the first alone.
 */
#include "skills/CS_ExtraPoisonTrigger.h"

#include "cards/buffs/Buff_Poisonous.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Buff::Buff_Poisonous;
using ExtraPoisonTriggerTest = CardSkillsTest;

TEST_F(ExtraPoisonTriggerTest, EveryPoisonedEnemyTicksOnceArmourIgnored) {
  CardDriver* trigger = PlaceWith("ExtraPoisonTrigger", CardType::NutsWall, 0, 0, false);
  CardDriver* poisoned = Place(CardType::NormalZombie, 4, 0, true, 10);
  CardDriver* clean = Place(CardType::NormalZombie, 4, 2, true, 10);
  CardDriver* ally = Place(CardType::NutsWall, 0, 3, false, 10);
  Settle();
  Skills(poisoned).AddCardBuff("Venom", 2);
  // The ally is poisoned too, so its untouched health proves the choice by side and not by lack of
  // poison.
  Skills(ally).AddCardBuff("Venom", 2);
  Data(poisoned).SetDefence(5);
  std::shared_ptr<Game::Cards::Skill::CS_ExtraPoisonTrigger> skill;
  ASSERT_TRUE(Skills(trigger).TryGetSkill(skill));
  ASSERT_TRUE(StepUntilDone(trigger->StartCoroutine(skill->Execute(nullptr, trigger))));
  StepSeconds(1.0f);
  // One tick of 2 layers takes 10 to 8, leaves the 5 armour alone and uses up one layer.
  EXPECT_EQ(Health(poisoned), 8);
  EXPECT_EQ(Data(poisoned).Defence(), 5);
  EXPECT_EQ(Skills(poisoned).GetbuffLayer<Buff_Poisonous>(), 1);
  EXPECT_EQ(Health(clean), 10);
  EXPECT_EQ(Health(ally), 10) << "only enemies";
}

}  // namespace
}  // namespace skilltests
