/*
 * Covers ice building up into a freeze, and what a freeze does to actions, hits and its own
 * layers. Ice turns into a freeze when it reaches a threshold that rises from 3 to 4 after the
 * first time. A freeze loses a layer at a phase end only if the card had its action before it, so
 * ActOnce and EndPhase are called in that order.
 */
#include "cards/buffs/Buff_Ice.h"

#include "cards/buffs/Buff_Freeze.h"
#include "cards/buffs/BuffTestSupport.h"

namespace bufftests {
namespace {

using Game::Cards::Buff::Buff_Freeze;
using Game::Cards::Buff::Buff_Ice;

TEST_F(BuffTest, IceFreezesAtItsThresholdThenNeedsOneMore) {
  CardDriver* card = Creature();
  AddBuff(card, "Ice", 1);
  AddBuff(card, "Ice", 1);
  EXPECT_FALSE(Skills(card).IsContainsSkill<Buff_Freeze>());
  AddBuff(card, "Ice", 1);
  // The freeze arrives with the third layer at once, while the ice is cleared a frame later; hence
  // 3 before the Step and 0 after it.
  EXPECT_EQ(Layer<Buff_Freeze>(card), 1);
  EXPECT_EQ(Layer<Buff_Ice>(card), 3);
  Step();
  EXPECT_EQ(Layer<Buff_Ice>(card), 0) << "the ice stays on the card with 0 layers";
  EXPECT_TRUE(Skills(card).IsContainsSkill<Buff_Ice>());
  EXPECT_EQ(AddBuff(card, "Ice", 5), nullptr) << "a frozen card takes no ice";
  EXPECT_EQ(Layer<Buff_Ice>(card), 0);

  Skills(card).RemoveSkill<Buff_Freeze>();
  AddBuff(card, "Ice", 3);
  EXPECT_FALSE(Skills(card).IsContainsSkill<Buff_Freeze>()) << "the next freeze needs 4";
  AddBuff(card, "Ice", 1);
  EXPECT_TRUE(Skills(card).IsContainsSkill<Buff_Freeze>());
}

TEST_F(BuffTest, IceGivenAllAtOnceToAFreshCardDoesNotFreezeUntilTheNextLayer) {
  CardDriver* card = Creature();
  // Three layers would freeze if given one by one, but here they arrive together with the buff
  // itself, and the freeze waits for the next addition.
  AddBuff(card, "Ice", 3);
  EXPECT_FALSE(Skills(card).IsContainsSkill<Buff_Freeze>());
  AddBuff(card, "Ice", 1);
  EXPECT_TRUE(Skills(card).IsContainsSkill<Buff_Freeze>());
}

TEST_F(BuffTest, FrozenCardSkipsItsActionsAndTakesDoubleFromSkills) {
  CardDriver* card = Creature(20);
  AddBuff(card, "Freeze", 2);
  // The same damage of 3 costs 6 as a skill hit and 3 as a normal one.
  const std::pair<AttackType, int> hits[] = {{AttackType::Skill, 6}, {AttackType::Normal, 3}};
  for (auto [type, cost] : hits) {
    const int before = Health(card);
    Hit(card, 3, type);
    EXPECT_EQ(before - Health(card), cost);
  }

  for (int action = 0; action < 2; ++action) {
    SCOPED_TRACE(action);
    // Emptied each round, so that the first text found belongs to this action.
    floatText.texts.clear();
    auto context = std::make_shared<SkillExecuteContext>();
    ASSERT_TRUE(ActOnce(card, context));
    EXPECT_TRUE(context->ShouldBreak);
    ASSERT_FALSE(floatText.texts.empty());
    EXPECT_EQ(floatText.texts.front(), (boardtests::ShownText{"冻结", "#8adaf0ff", true}));
    ASSERT_TRUE(EndPhase());
    EXPECT_EQ(Layer<Buff_Freeze>(card), 1 - action);
  }
  EXPECT_FALSE(Skills(card).IsContainsSkill<Buff_Freeze>());
}

TEST_F(BuffTest, ACardFrozenAfterItActedKeepsItsLayersAtThatPhaseEnd) {
  CardDriver* card = Creature();
  AddBuff(card, "Freeze", 1);
  // No action came before this phase end, so the single layer survives it.
  ASSERT_TRUE(EndPhase());
  EXPECT_EQ(Layer<Buff_Freeze>(card), 1);
}

}  // namespace
}  // namespace bufftests
