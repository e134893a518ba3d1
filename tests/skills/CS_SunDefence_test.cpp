/*
 * Runs the skill's Execute by hand on a lone wall for two amounts of sun and checks the armour
 * gained, the time taken and that the sun stays as it was.
 */
#include "skills/CS_SunDefence.h"

#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using SunDefenceTest = CardSkillsTest;

TEST_F(SunDefenceTest, ArmourIsValueTimesTheUnspentSun) {
  struct Row {
    int sun;
    int armour;
    double seconds;
  };
  // Eight armour from 4 sun means two for each sun; without sun the routine must also end at once,
  // with no half-second wait.
  for (Row row : {Row{4, 8, 0.5}, Row{0, 0, 0.0}}) {
    SCOPED_TRACE(row.sun);
    grid->CleanAllCards();
    StepSeconds(2.0f);
    CardDriver* card = PlaceWith("SunDefence", CardType::NutsWall, 0, 0, false);
    Settle();
    sun->SetSun(row.sun);
    std::shared_ptr<Game::Cards::Skill::CS_SunDefence> skill;
    ASSERT_TRUE(Skills(card).TryGetSkill(skill));
    const double start = engine::Time::time;
    ASSERT_TRUE(StepUntilDone(card->StartCoroutine(skill->Execute(nullptr, card))));
    EXPECT_NEAR(engine::Time::time - start, row.seconds, 0.05);
    EXPECT_EQ(Data(card).Defence(), row.armour) << "its own card is the only friend";
    EXPECT_EQ(Sun(), row.sun) << "the sun is not spent";
  }
}

}  // namespace
}  // namespace skilltests
