#include "engine/anim/Curve.h"

#include <gtest/gtest.h>

namespace {

using engine::anim::Curve;

TEST(Curve, EasesBetweenKeysWithFlatTangentsAndHoldsOutside) {
  const Curve curve{{10.0f, 30.0f}, {0.0f, 10.0f}, {20.0f, 30.0f}};  // out of order on purpose
  struct Row {
    float time, value;
  };
  const Row rows[] = {
      {-5.0f, 10.0f}, {0.0f, 10.0f},    {2.5f, 13.125f}, {5.0f, 20.0f},  {7.5f, 26.875f},
      {10.0f, 30.0f}, {15.0f, 30.0f},   {20.0f, 30.0f},  {99.0f, 30.0f},
  };
  for (const Row& row : rows) EXPECT_NEAR(curve.Evaluate(row.time), row.value, 1e-4f) << "t=" << row.time;
  // Flat at every key: a step either side of a key moves the value far less than a line would.
  EXPECT_NEAR(curve.Evaluate(0.01f), 10.0f, 1e-3f);
  EXPECT_NEAR(curve.Evaluate(9.99f), 30.0f, 1e-3f);
}

TEST(Curve, NoKeysGiveZeroAndOneKeyHoldsEverywhere) {
  Curve curve;
  EXPECT_TRUE(curve.Empty());
  EXPECT_EQ(curve.Evaluate(3.0f), 0.0f);
  curve.AddKey(2.0f, 7.0f);
  EXPECT_EQ(curve.Evaluate(-1.0f), 7.0f);
  EXPECT_EQ(curve.Evaluate(5.0f), 7.0f);
  curve.AddKey(0.0f, 1.0f);
  ASSERT_EQ(curve.Keys().size(), 2u);
  EXPECT_EQ(curve.Keys().front().time, 0.0f) << "added keys are kept in time order";
  EXPECT_NEAR(curve.Evaluate(1.0f), 4.0f, 1e-5f);
}

}  // namespace
