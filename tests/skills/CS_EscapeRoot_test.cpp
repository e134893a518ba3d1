/*
 * Kills cards holding the skill and inspects what stands on their cell afterwards: a plant from
 * the ash list, on the same side. A second test steers the random pick to the potato mine to check
 * its skills.
 */
#include "skills/CS_EscapeRoot.h"

#include "cards/AshPlantUtility.h"
#include "engine/Random.h"
#include "skills/CS_Grow.h"
#include "skills/CS_PotatoMine.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using EscapeRootTest = CardSkillsTest;

TEST_F(EscapeRootTest, ADyingCardIsReplacedOnItsCellByAnAshPlantOfItsSide) {
  for (bool isEnemy : {false, true}) {
    SCOPED_TRACE(isEnemy);
    // Clears the first pass's replacement, which still stands on (1, 1).
    grid->CleanAllCards();
    StepSeconds(2.0f);
    CardDriver* root = PlaceWith("EscapeRoot", CardType::NutsWall, 1, 1, isEnemy);
    Settle();
    Kill(root);
    CardDriver* now = Cell(1, 1)->GetCardDriver();
    ASSERT_NE(now, nullptr) << "the replacement stays on the cell after the old card has gone";
    EXPECT_NE(now, root);
    const auto& ash = Game::Cards::AshPlantUtility::GetAshTypes();
    EXPECT_NE(std::find(ash.begin(), ash.end(), now->GetCard()->cardData->CardType), ash.end());
    EXPECT_EQ(now->GetCard()->cardData->IsEnemy, isEnemy);
  }
}

TEST_F(EscapeRootTest, APotatoMineChosenSoIsAlreadyArmed) {
  // A seed whose first pick is the potato mine, the first ash type.
  int seed = 1;
  for (;; ++seed) {
    engine::Random::InitState(seed);
    if (engine::Random::Range(0, 5) == 0) break;
  }
  CardDriver* root = PlaceWith("EscapeRoot", CardType::NutsWall, 1, 1, false);
  Settle();
  // Seeded again because placing the card may have used draws; the first draw after this must be
  // the one the search found.
  engine::Random::InitState(seed);
  Kill(root);
  CardDriver* now = Cell(1, 1)->GetCardDriver();
  ASSERT_NE(now, nullptr);
  ASSERT_EQ(now->GetCard()->cardData->CardType, CardType::PotatoMine);
  EXPECT_TRUE(Skills(now).IsContainsSkill<Game::Cards::Skill::CS_PotatoMine>());
  // Without the growing skill left, the mine needs no action of its own first.
  EXPECT_FALSE(Skills(now).IsContainsSkill<Game::Cards::Skill::CS_Grow>());
}

}  // namespace
}  // namespace skilltests
