/*
 * Lets a sprout act with two different card pools and checks whether it is replaced by a creature.
 */
#include "skills/CS_Sprout.h"

#include "engine/Random.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using SproutTest = CardSkillsTest;

TEST_F(SproutTest, APoolWithoutOtherCreaturesLeavesTheSproutAndTheGeneratorAlone) {
  CardDriver* sprout = PlaceWith("Sprout", CardType::Sprouts, 0, 1, false);
  Settle();
  // With no candidate the sprout must not draw at all, or later random results would shift.
  const auto shared = engine::Random::GetState();
  ASSERT_TRUE(ActOnce(sprout));
  EXPECT_EQ(engine::Random::GetState(), shared);
  ASSERT_NE(Cell(0, 1)->GetCardDriver(), nullptr);
  EXPECT_EQ(Cell(0, 1)->GetCardDriver(), sprout);
  EXPECT_TRUE(sprout->DieWithAnimation);
}

TEST_F(SproutTest, TurnsIntoACreatureOfThePoolOnItsCell) {
  // The pool is static and built from the current asset root, so it is cleared and rebuilt under
  // the other root. The root is then set back before cards are placed.
  engine::Paths::SetAssetRoot(THORNVALE_TEST_FIXTURES "/card_skills_pool");
  Game::Cards::CardPoolMgr::Clear();
  Game::Cards::CardPoolMgr::Init();
  engine::Paths::SetAssetRoot(THORNVALE_TEST_FIXTURES "/card_skills");
  CardDriver* sprout = PlaceWith("Sprout", CardType::Sprouts, 0, 1, false);
  Settle();
  ActOnce(sprout);
  // Read from the cell, since the sprout pointer may no longer be valid after the change.
  CardDriver* now = Cell(0, 1)->GetCardDriver();
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->GetCard()->cardData->CardType, CardType::PeaShooter);
  EXPECT_FALSE(now->GetCard()->cardData->IsEnemy);
}

}  // namespace
}  // namespace skilltests
