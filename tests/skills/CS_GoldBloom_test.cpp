/*
 * Steps through the bloom's short life and checks the sun total and its death at set moments.
 */
#include "skills/CS_GoldBloom.h"

#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using GoldBloomTest = CardSkillsTest;

TEST_F(GoldBloomTest, PaysShortlyAfterPlacementThenDiesWithoutAttacker) {
  const int before = Sun();
  CardDriver* bloom = PlaceWith("GoldBloom", CardType::NutsWall, 0, 0, false);
  engine::Ref<CardDriver> ref(bloom);
  StepSeconds(0.1f);
  EXPECT_EQ(Sun(), before);
  // Now 0.25 s after placement: paid, but still alive.
  StepSeconds(0.15f);
  EXPECT_EQ(Sun(), before + 3);
  EXPECT_FALSE(bloom->IsDead());
  StepSeconds(0.6f);
  EXPECT_TRUE(!ref || ref->IsDead());
}

}  // namespace
}  // namespace skilltests
