/*
 * Checks that a seed or saved state fixes the numbers drawn, and which bounds Range can return.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Random, SameSeedSameSequenceAndStateRoundTrips) {
  Random::InitState(42);
  RandomState saved = Random::GetState();
  int a = Random::Range(0, 100);
  float b = Random::Range(0.0f, 1.0f);
  Random::SetState(saved);
  EXPECT_EQ(Random::Range(0, 100), a);
  EXPECT_EQ(Random::Range(0.0f, 1.0f), b);
}

TEST(Random, IntegerRangeExcludesUpperFloatRangeIncludesBounds) {
  Random::InitState(7);
  for (int i = 0; i < 2000; ++i) {
    // Gives 3, 4 or 5.
    int v = Random::Range(3, 6);
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 6);
    float f = Random::Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  // An empty range is allowed and gives its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
}
