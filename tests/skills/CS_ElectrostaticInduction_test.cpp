/*
 * Follows a static counter from 3 down to 0 while three cards lose the skill in different ways: by
 * death, by destruction of the object and by removal of the skill itself.
 */
#include "skills/CS_ElectrostaticInduction.h"

#include "cards/state/GameBattleState.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using InductionTest = CardSkillsTest;

TEST_F(InductionTest, EachCardCountsOnceUntilItLeavesTheFieldInWhateverWay) {
  CardDriver* killed = PlaceWith("ElectrostaticInduction", CardType::NutsWall, 0, 0, false);
  CardDriver* merged = PlaceWith("ElectrostaticInduction", CardType::NutsWall, 0, 1, false);
  CardDriver* kept = PlaceWith("ElectrostaticInduction", CardType::NutsWall, 0, 2, false);
  Settle();
  // An absolute number, so the counter must stand at zero when the test begins.
  EXPECT_EQ(battle::GameBattleState::ElectrostaticInductionCount, 3);
  Kill(killed);
  EXPECT_EQ(battle::GameBattleState::ElectrostaticInductionCount, 2);
  // Merged away: off its cell and its object gone, without a death.
  Cell(0, 1)->RemoveCard();
  engine::Destroy(merged->gameObject());
  StepFrames(2);
  EXPECT_EQ(battle::GameBattleState::ElectrostaticInductionCount, 1);
  ASSERT_NE(kept, nullptr);
  // The card itself stays on the field; losing the skill is enough to end its share.
  Skills(kept).RemoveSkill(typeid(Game::Cards::Skill::CS_ElectrostaticInduction));
  EXPECT_EQ(battle::GameBattleState::ElectrostaticInductionCount, 0);
}

}  // namespace
}  // namespace skilltests
