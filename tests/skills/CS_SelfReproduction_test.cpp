/*
 * Lets a card with SelfReproduction act and checks how many copies appear and how many each of
 * them may still make.
 */
#include "skills/CS_SelfReproduction.h"

#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Skill::CS_SelfReproduction;
using SelfReproductionTest = CardSkillsTest;

// Gives -1 when the card lacks the skill, which keeps that case apart from a count of 0.
int CopiesLeft(CardDriver* driver) {
  std::shared_ptr<CS_SelfReproduction> skill;
  return driver->GetCard()->SkillManager()->TryGetSkill(skill) ? skill->RestCopyCount() : -1;
}

TEST_F(SelfReproductionTest, EachCopyStartsWithWhatItsOriginHadLeft) {
  // Row 0 only: the rows above are not lawn, so copies can only go sideways.
  CardDriver* origin = PlaceWith("SelfReproduction", CardType::NutsWall, 0, 2, false);
  Settle();
  ASSERT_TRUE(ActOnce(origin));
  ASSERT_TRUE(ActOnce(origin));
  ASSERT_TRUE(ActOnce(origin));
  // The count starts at 2. The first action leaves 1 and makes a copy with 1, the second leaves 0
  // and makes a copy with 0, and the third makes none.
  EXPECT_EQ(CopiesLeft(origin), 0);
  std::vector<int> copies;
  for (CardDriver* driver : grid->GetAllFriendCardDriver())
    if (driver != origin) copies.push_back(CopiesLeft(driver));
  // Sorted because the test does not rely on the order in which the grid lists the copies.
  std::sort(copies.begin(), copies.end());
  EXPECT_EQ(copies, (std::vector<int>{0, 1}));
}

TEST_F(SelfReproductionTest, NoFreePlantableNeighbourMeansNoCopyAndTheCountStays) {
  CardDriver* origin = PlaceWith("SelfReproduction", CardType::NutsWall, 0, 2, false);
  Place(CardType::NutsWall, 0, 1, false);
  Place(CardType::NutsWall, 0, 3, false);
  Place(CardType::NutsWall, 1, 2, false);
  Settle();
  ASSERT_TRUE(ActOnce(origin));
  EXPECT_EQ(CopiesLeft(origin), 2);
  EXPECT_EQ(grid->GetAllFriendCardDriver().size(), 4u);
}

}  // namespace
}  // namespace skilltests
