#include "cards/buffs/Buff_PotentialAccumulationTemp.h"

#include <functional>

#include "cards/buffs/BuffTestSupport.h"
#include "cards/buffs/Buff_Power.h"

namespace bufftests {
namespace {

using Game::Cards::Buff::Buff_PotentialAccumulationTemp;
using Game::Cards::Buff::Buff_Power;

class SurgeTest : public BuffTest {
 protected:
  // One action of the card, then the end of the phase with its jobs; the damage it would deal in that action.
  int Turn(CardDriver* card) {
    ASSERT_TRUE_OR(ActOnce(card));
    // Read before the jobs run, since they change Power and with it the attack.
    const int dealt = card->GetCard()->cardData->AttackDamage();
    // The list is moved out and emptied first, so a job that queues another one leaves it for the
    // next turn and does not disturb the loop.
    auto jobs = std::move(todos);
    todos.clear();
    for (auto& job : jobs) job();
    Step();
    return dealt;
  }
  // Google Test's fatal assertions need a function returning void, which Turn is not. This one
  // records the failure and lets the turn go on.
  static void ASSERT_TRUE_OR(bool ok) { EXPECT_TRUE(ok); }
  std::vector<std::function<void()>>& todos = battle.todos;
};

TEST_F(SurgeTest, TheSurgeDoublesTheNextActionThenGoes) {
  CardDriver* card = Creature();
  card->GetCard()->cardData->ActualDamage = 4;
  AddBuff(card, "PotentialAccumulationTemp", 1);
  std::vector<int> dealt;
  for (int i = 0; i < 3; ++i) dealt.push_back(Turn(card));
  // The first action deals the plain 4, the second 4 + 4 lent, and the third is back at 4.
  EXPECT_EQ(dealt, (std::vector<int>{4, 8, 4}));
  EXPECT_FALSE(Skills(card).IsContainsSkill<Buff_PotentialAccumulationTemp>());
  EXPECT_EQ(Layer<Buff_Power>(card), 0);
}

TEST_F(SurgeTest, TakingTheSurgeBackKeepsAWeakenedCardsNegativePower) {
  CardDriver* card = Creature();
  card->GetCard()->cardData->ActualDamage = 4;
  AddBuff(card, "Power", -2);
  AddBuff(card, "PotentialAccumulationTemp", 1);
  Turn(card);
  EXPECT_EQ(Layer<Buff_Power>(card), 0) << "lent the effective attack, 2";
  Turn(card);
  EXPECT_EQ(Layer<Buff_Power>(card), -2);
  EXPECT_EQ(card->GetCard()->cardData->AttackDamage(), 2);
}

TEST_F(SurgeTest, NearThePowerCapTheSurgeTakesBackOnlyWhatItsAddChanged) {
  struct Case {
    int power;       // "Power" before the surge
    int peakPower;   // after the lending, at most the cap of 99
  };
  // From 97 the attack is 4 + 97 = 101, but the cap lets Power grow by just 2, so 2 are taken
  // back. From 99 nothing is added and nothing may be taken.
  for (const Case c : {Case{97, 99}, Case{99, 99}}) {
    SCOPED_TRACE(c.power);
    CardDriver* card = Creature();
    card->GetCard()->cardData->ActualDamage = 4;
    AddBuff(card, "Power", c.power);
    AddBuff(card, "PotentialAccumulationTemp", 1);
    Turn(card);
    EXPECT_EQ(Layer<Buff_Power>(card), c.peakPower);
    Turn(card);
    EXPECT_EQ(Layer<Buff_Power>(card), c.power) << "back to its old Power, not below it";
    EXPECT_FALSE(Skills(card).IsContainsSkill<Buff_PotentialAccumulationTemp>());
  }
}

TEST_F(BuffTest, PowerAndTempPowerAddTheirLayersAndTempPowerEndsWithThePhase) {
  CardDriver* card = Creature();
  card->GetCard()->cardData->ActualDamage = 3;
  AddBuff(card, "Power", 2);
  AddBuff(card, "TempPower", 1);
  EXPECT_EQ(card->GetCard()->cardData->AttackDamage(), 6);
  ASSERT_TRUE(EndPhase());
  EXPECT_EQ(card->GetCard()->cardData->AttackDamage(), 5);
  AddBuff(card, "Power", -7);
  // Power is now 2 - 7 = -5, and 3 - 5 would be -2.
  EXPECT_EQ(card->GetCard()->cardData->AttackDamage(), 0) << "never below 0";
}

}  // namespace
}  // namespace bufftests
