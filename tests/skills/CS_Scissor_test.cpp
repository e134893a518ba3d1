/*
 * Checks the Scissor skill, which switches its card between two strikes in its own column and one
 * strike in each neighbouring column. It does so by rewriting the lane list of the card's
 * CS_Attack, so the tests read that list as well as the damage done. Removal has to restore the
 * list, and a card without CS_Attack must get through adding, acting and removal.
 */
#include "skills/CS_Scissor.h"

#include "skills/SkillFightSupport.h"
#include "support/LogCapture.h"

namespace skilltests {
namespace {

using Game::Cards::Skill::CS_Scissor;
using Lanes = std::vector<std::pair<int, int>>;

class ScissorTest : public SkillFightTest {
 protected:
  // The scissor zombie at (3, 2), facing three walls on row 2.
  void SetUpBoard() {
    scissor = Place(CardType::NormalZombie, 3, 2, true);
    Data(scissor).ActualDamage = 2;
    // Added in column order, so walls[0], walls[1] and walls[2] are left, centre and right. With
    // 20 health none of them dies within three actions; the centre one loses 8 in total.
    for (int col = 1; col <= 3; ++col) walls.push_back(Place(CardType::NutsWall, 2, col, false, 20));
    Settle();
    ASSERT_TRUE(Skills(scissor).AddSkill("Scissor", false));
  }
  Lanes LanesOf(CardDriver* driver) const {
    return CS_Attack::GetAttackSkill(driver->GetCard())->GetKeyvaluePairListInAttackModeDic();
  }
  CardDriver* scissor = nullptr;
  std::vector<CardDriver*> walls;
};

TEST_F(ScissorTest, AlternatesItsStanceOncePerActionStartingWithTwoStrikesInItsOwnColumn) {
  SetUpBoard();
  EXPECT_EQ(LanesOf(scissor), (Lanes{{0, 2}}));
  struct Row {
    int left, centre, right;  // health lost by each wall in this action
    Lanes lanesAfter;
  };
  // With 2 damage, two strikes in the own column cost the centre wall 4, and one strike per side
  // costs the outer walls 2 each. A negative count, as in {0, -1}, means no strike. The lanes are
  // those after the action, so they describe the next one.
  const Row rows[] = {
      {0, 4, 0, {{0, -1}, {-1, 1}, {1, 1}}},
      {2, 0, 2, {{0, 2}, {-1, 0}, {1, 0}}},
      {0, 4, 0, {{0, -1}, {-1, 1}, {1, 1}}},
  };
  int action = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(++action);
    std::vector<int> before;
    for (CardDriver* wall : walls) before.push_back(Health(wall));
    ASSERT_TRUE(ActOnce(scissor));
    EXPECT_EQ(before[0] - Health(walls[0]), row.left);
    EXPECT_EQ(before[1] - Health(walls[1]), row.centre);
    EXPECT_EQ(before[2] - Health(walls[2]), row.right);
    EXPECT_EQ(LanesOf(scissor), row.lanesAfter);
    EXPECT_EQ(scissor->TargetGrid(), Cell(3, 2)) << "blocked by the wall in front";
  }
}

TEST_F(ScissorTest, RemovedInEitherStanceItGivesTheLanesBack) {
  for (int actions : {0, 1}) {
    SCOPED_TRACE(actions);
    SetUpBoard();
    for (int i = 0; i < actions; ++i) ASSERT_TRUE(ActOnce(scissor));
    Skills(scissor).RemoveSkill(typeid(CS_Scissor));
    const Lanes lanes = LanesOf(scissor);
    // The own column must be back at exactly one strike from either stance. Side lanes may stay in
    // the list, but with 0 strikes.
    EXPECT_EQ(lanes.front(), (std::pair<int, int>{0, 1}));
    for (size_t i = 1; i < lanes.size(); ++i) EXPECT_EQ(lanes[i].second, 0) << lanes[i].first;
    grid->CleanAllCards();
    // SetUpBoard appends to this list, so pointers to removed cards would otherwise stay at the
    // front.
    walls.clear();
    StepSeconds(2.0f);
  }
}

TEST_F(ScissorTest, WithoutAnAttackItReportsItAndStaysInert) {
  CardDriver* card = Place(CardType::NutsWall, 1, 1, false);
  Settle();
  Skills(card).RemoveSkill(typeid(CS_Attack));
  testsupport::LogCapture logs;
  // Adding still succeeds; the missing attack is only logged.
  ASSERT_TRUE(Skills(card).AddSkill("Scissor", false));
  EXPECT_TRUE(logs.Contains("Cant find CS_ATTACK"));
  ASSERT_TRUE(ActOnce(card));
  Skills(card).RemoveSkill(typeid(CS_Scissor));
  EXPECT_FALSE(CS_Attack::GetAttackSkill(card->GetCard()));
}

}  // namespace
}  // namespace skilltests
