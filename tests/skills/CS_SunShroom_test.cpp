/*
 * Lets a shroom act through the action phase's routine and compares the sun gained with the
 * skill's "value", then checks that displaying the card again resets the growth.
 */
#include "skills/CS_SunShroom.h"

#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Skill::CS_SunShroom;
using SunShroomTest = CardSkillsTest;

TEST_F(SunShroomTest, YieldGrowsFromNothingToTwoAndTheDescriptionFollows) {
  CardDriver* shroom = PlaceWith("SunShroom", CardType::NutsWall, 0, 0, false);
  Settle();
  std::shared_ptr<CS_SunShroom> skill;
  ASSERT_TRUE(Skills(shroom).TryGetSkill(skill));
  std::vector<int> gains;
  std::vector<int> shown;
  for (int action = 0; action < 4; ++action) {
    const int before = Sun();
    ASSERT_TRUE(ActOnce(shroom));
    gains.push_back(Sun() - before);
    // Read after the action, yet it must equal the yield just given: 0 after the first action, not
    // the 1 that comes next.
    shown.push_back(skill->GetVal<int>("value"));
  }
  EXPECT_EQ(gains, (std::vector<int>{0, 1, 2, 2}));
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 2}));
}

TEST_F(SunShroomTest, APlacedAgainShroomStartsFromNothing) {
  CardDriver* shroom = PlaceWith("SunShroom", CardType::NutsWall, 0, 0, false);
  Settle();
  ASSERT_TRUE(ActOnce(shroom));
  ASSERT_TRUE(ActOnce(shroom));
  std::shared_ptr<CS_SunShroom> skill;
  ASSERT_TRUE(Skills(shroom).TryGetSkill(skill));
  // Two actions gave 0 and 1, so the next would give 2; after the display routine it must give 0
  // again.
  StepUntilDone(shroom->StartCoroutine(skill->OnCardDisplay(shroom)));
  const int before = Sun();
  ASSERT_TRUE(ActOnce(shroom));
  EXPECT_EQ(Sun(), before);
}

}  // namespace
}  // namespace skilltests
