/*
 * Checks that a card's first action swaps its growing skill for the potato mine skill.
 */
#include "skills/CS_Grow.h"

#include "skills/CS_PotatoMine.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Skill::CS_Grow;
using Game::Cards::Skill::CS_PotatoMine;
using GrowTest = CardSkillsTest;

TEST_F(GrowTest, GrowsInItsFirstActionIntoTheNamedSkill) {
  CardDriver* mine = PlaceWith("Grow", CardType::NutsWall, 0, 0, false);
  Settle();
  // Rules out that the mine skill was there from the start.
  EXPECT_FALSE(Skills(mine).IsContainsSkill<CS_PotatoMine>());
  ASSERT_TRUE(ActOnce(mine));
  EXPECT_TRUE(Skills(mine).IsContainsSkill<CS_PotatoMine>());
  EXPECT_FALSE(Skills(mine).IsContainsSkill<CS_Grow>());
}

}  // namespace
}  // namespace skilltests
