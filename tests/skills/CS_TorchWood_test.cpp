/*
 * Runs the skill of a torch in row 1 with a friend, an enemy or nobody in row 0 of the same
 * column, and reads the power layers the neighbour got.
 */
#include "skills/CS_TorchWood.h"

#include "cards/buffs/Buff_TempPower.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Buff::Buff_TempPower;
using TorchWoodTest = CardSkillsTest;

TEST_F(TorchWoodTest, BoostsOnlyAFriendRightBehindIt) {
  struct Row {
    const char* name;
    bool behindIsEnemy;
    bool anyoneBehind;
    int layers;
  };
  for (Row row : {Row{"friend", false, true, 3}, Row{"enemy", true, true, 0}, Row{"empty", false, false, 0}}) {
    SCOPED_TRACE(row.name);
    grid->CleanAllCards();
    StepSeconds(2.0f);
    CardDriver* torch = PlaceWith("TorchWood", CardType::NutsWall, 1, 2, false);
    CardDriver* behind = row.anyoneBehind ? Place(CardType::PeaShooter, 0, 2, row.behindIsEnemy) : nullptr;
    Settle();
    std::shared_ptr<Game::Cards::Skill::CS_TorchWood> skill;
    ASSERT_TRUE(Skills(torch).TryGetSkill(skill));
    const double start = engine::Time::time;
    ASSERT_TRUE(StepUntilDone(torch->StartCoroutine(skill->Execute(nullptr, torch))));
    // The routine takes the same 0.7 seconds in all three rows, so its length does not depend on
    // finding a friend.
    EXPECT_NEAR(engine::Time::time - start, 0.7, 0.05);
    // With the cell empty there is nobody to read layers from; that row checks just the run and
    // its duration.
    if (behind) {
      EXPECT_EQ(Skills(behind).GetbuffLayer<Buff_TempPower>(), row.layers);
    }
  }
}

}  // namespace
}  // namespace skilltests
