#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/tween/Tweener.h"
#include "support/EngineFixture.h"

using namespace engine::tween;

namespace {

struct EaseRow {
  Ease ease;
  std::array<float, 5> at;  // progress 0, 0.25, 0.5, 0.75, 1
};

// Reference values of the standard curves (back overshoot 1.70158, elastic
// amplitude 1 with period 0.3, 0.45 for in-out).
const std::vector<EaseRow> kRows = {
    {Ease::Linear, {0.0f, 0.250000f, 0.500000f, 0.750000f, 1.0f}},
    {Ease::InSine, {0.0f, 0.076120f, 0.292893f, 0.617317f, 1.0f}},
    {Ease::OutSine, {0.0f, 0.382683f, 0.707107f, 0.923880f, 1.0f}},
    {Ease::InOutSine, {0.0f, 0.146447f, 0.500000f, 0.853553f, 1.0f}},
    {Ease::InQuad, {0.0f, 0.062500f, 0.250000f, 0.562500f, 1.0f}},
    {Ease::OutQuad, {0.0f, 0.437500f, 0.750000f, 0.937500f, 1.0f}},
    {Ease::InOutQuad, {0.0f, 0.125000f, 0.500000f, 0.875000f, 1.0f}},
    {Ease::InCubic, {0.0f, 0.015625f, 0.125000f, 0.421875f, 1.0f}},
    {Ease::OutCubic, {0.0f, 0.578125f, 0.875000f, 0.984375f, 1.0f}},
    {Ease::InOutCubic, {0.0f, 0.062500f, 0.500000f, 0.937500f, 1.0f}},
    {Ease::InCirc, {0.0f, 0.031754f, 0.133975f, 0.338562f, 1.0f}},
    {Ease::OutCirc, {0.0f, 0.661438f, 0.866025f, 0.968246f, 1.0f}},
    {Ease::InOutCirc, {0.0f, 0.066987f, 0.500000f, 0.933013f, 1.0f}},
    {Ease::InBack, {0.0f, -0.064137f, -0.087698f, 0.182590f, 1.0f}},
    {Ease::OutBack, {0.0f, 0.817410f, 1.087697f, 1.064137f, 1.0f}},
    {Ease::InOutBack, {0.0f, -0.099682f, 0.500000f, 1.099682f, 1.0f}},
    {Ease::InElastic, {0.0f, -0.005524f, -0.015625f, 0.088388f, 1.0f}},
    {Ease::OutElastic, {0.0f, 0.911612f, 1.015625f, 1.005524f, 1.0f}},
    {Ease::InOutElastic, {0.0f, 0.011969f, 0.500000f, 0.988031f, 1.0f}},
    {Ease::InBounce, {0.0f, 0.027344f, 0.234375f, 0.527344f, 1.0f}},
    {Ease::OutBounce, {0.0f, 0.472656f, 0.765625f, 0.972656f, 1.0f}},
    {Ease::InOutBounce, {0.0f, 0.117188f, 0.500000f, 0.882812f, 1.0f}},
};

TEST(Ease, EveryCurveMatchesItsReferenceValues) {
  const float points[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (const EaseRow& row : kRows)
    for (int i = 0; i < 5; ++i)
      EXPECT_NEAR(Evaluate(row.ease, points[i]), row.at[i], 1e-4f) << EaseName(row.ease) << " at " << points[i];
  EXPECT_EQ(kRows.size(), static_cast<size_t>(Ease::InOutBounce) + 1) << "a curve has no row";
}

TEST(Ease, TheCommonCurvesTakeTheirShortCutToTheSameBits) {
  // Linear and out-quad are worked out in the header; every value must be the
  // one the full table of curves gives, to the last bit, or eased tweens drift.
  for (Ease ease : {Ease::Linear, Ease::OutQuad})
    for (int i = 0; i <= 1000; ++i) {
      const float t = static_cast<float>(i) / 997.0f;  // not on round binary fractions
      EXPECT_EQ(Evaluate(ease, t), detail::EvaluateCurve(ease, t, {})) << EaseName(ease) << " at " << t;
    }
}

TEST(Ease, ParametersShapeBackAndElastic) {
  // No overshoot turns out-back into a plain out-cubic.
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.25f, {0.0f, 0.0f}), Evaluate(Ease::OutCubic, 0.25f), 1e-5f);
  // A larger amplitude swings further; the ends stay put.
  const EaseParams wide{1.1f, 0.35f};
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.12f, wide), 1.0f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutElastic, 0.0f, wide), 0.0f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutElastic, 1.0f, wide), 1.0f);
}

class CustomCurve : public testsupport::EngineTest {};

TEST_F(CustomCurve, ShapesProgressByLinearKeys) {
  float value = 0.0f;
  auto tween = To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
  // Holds at 0 for the first half, then rises straight to the end.
  tween->SetEase(engine::anim::FloatCurve{{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}});
  StepFrames(5, 0.1f);
  EXPECT_NEAR(value, 0.0f, 1e-4f);
  StepFrames(2, 0.1f);
  EXPECT_NEAR(value, 4.0f, 1e-3f);
  StepFrames(3, 0.1f);
  EXPECT_NEAR(value, 10.0f, 1e-4f);
}

}  // namespace
