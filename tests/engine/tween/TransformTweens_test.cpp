/*
 * Runs the move, scale, rotate and shake tweens on a child transform whose parent is offset, so
 * that a mix-up of world and local space shows in the numbers. Most checks look at the pose once
 * the duration has been stepped through. The shake test instead checks the pose after each frame,
 * and the last test ends tweens through the transform they drive.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::tween;

namespace {

class TransformTweens : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    parent = GameObject::Create("parent");
    // The offset of 10 makes the child's world and local positions differ by a known amount.
    parent->transform().SetLocalPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    child = GameObject::Create("child", &parent->transform());
  }
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TransformTweens, MoveInWorldOrLocalSpaceAndScale) {
  Transform& t = child->transform();
  // World x 12 under a parent at 10 must come out as local x 2. No ease is set, since just the end
  // values are compared.
  MoveTo(t, glm::vec3(12.0f, 0.0f, 0.0f), 0.5f);
  ScaleTo(t, 2.0f, 0.5f);
  StepFrames(5, 0.1f);
  ExpectNear(t.position(), glm::vec3(12.0f, 0.0f, 0.0f));
  ExpectNear(t.localPosition(), glm::vec3(2.0f, 0.0f, 0.0f));
  ExpectNear(t.localScale(), glm::vec3(2.0f));

  LocalMoveTo(t, glm::vec3(0.0f, 1.0f, 0.0f), 0.5f);
  StepFrames(5, 0.1f);
  ExpectNear(t.position(), glm::vec3(10.0f, 1.0f, 0.0f));
}

TEST_F(TransformTweens, EulerRotationTakesTheShorterWay) {
  Transform& t = child->transform();
  // From 350 to 10 the short way is 20 degrees and passes 0; blending the plain numbers would pass
  // 180.
  t.SetLocalEulerAngles(glm::vec3(0.0f, 350.0f, 0.0f));
  auto turn = LocalRotateTo(t, glm::vec3(0.0f, 10.0f, 0.0f), 1.0f);
  turn->SetEase(Ease::Linear);
  StepFrames(5, 0.1f);
  // Half way is 0 degrees (through 360), not 180.
  const glm::quat halfWay = t.localRotation();
  // A quaternion and its negative are the same rotation, so a dot product of 1 or -1 means a
  // match.
  EXPECT_NEAR(std::abs(glm::dot(halfWay, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))), 1.0f, 1e-4f);
  StepFrames(5, 0.1f);
  const glm::quat expected = Transform::EulerToQuat(glm::vec3(0.0f, 10.0f, 0.0f));
  EXPECT_NEAR(std::abs(glm::dot(t.localRotation(), expected)), 1.0f, 1e-5f);
}

TEST_F(TransformTweens, QuaternionRotationReachesTheWorldRotation) {
  Transform& t = child->transform();
  // With the parent turned, the local rotation that gives the target differs from the target
  // itself, so writing the target as a local rotation would fail here.
  parent->transform().SetLocalEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
  const glm::quat target = Transform::EulerToQuat(glm::vec3(30.0f, 0.0f, 0.0f));
  RotateTo(t, target, 0.3f);
  StepFrames(3, 0.1f);
  EXPECT_NEAR(std::abs(glm::dot(t.rotation(), target)), 1.0f, 1e-5f);
}

struct ShakeRow {
  bool rotation;
  glm::vec3 strength;
  int vibrato;
  float duration;
};

TEST_F(TransformTweens, ShakesStayWithinTheirStrengthAndReturnToRest) {
  const ShakeRow rows[] = {
      {true, glm::vec3(0.0f, 10.0f, 0.0f), 15, 0.5f},   // a card's hit shake
      {true, glm::vec3(0.0f, 8.0f, 0.0f), 15, 0.1f},    // shorter than two swings
      {false, glm::vec3(0.1f), 10, 0.5f},               // a gift box shaking in place
  };
  for (const ShakeRow& row : rows) {
    Transform& t = child->transform();
    // The rows share one child, so each sets the rest pose again before its shake starts.
    const glm::vec3 restPosition(0.5f, 0.25f, 0.0f);
    const glm::vec3 restEuler(0.0f, 20.0f, 0.0f);
    t.SetLocalPosition(restPosition);
    t.SetLocalEulerAngles(restEuler);
    auto shake = row.rotation ? ShakeRotation(t, row.duration, {row.strength, row.vibrato, 90.0f, true})
                              : ShakePosition(t, row.duration, {row.strength, row.vibrato, 90.0f, true});
    // Guards against a shake that does nothing, which would pass every bound below.
    bool moved = false;
    while (shake->IsActive()) {
      Step(0.02f);
      if (row.rotation) {
        const glm::vec3 euler = t.localEulerAngles();
        // With a rest yaw of 20 and at most 10 degrees of strength, the yaw stays within 10..30,
        // clear of the wrap at 360, so a plain difference is enough.
        const float yaw = euler.y - restEuler.y;
        EXPECT_LE(std::abs(yaw), row.strength.y + 1e-3f);
        EXPECT_NEAR(euler.x, 0.0f, 1e-3f);  // only the shaken axis moves
        moved |= std::abs(yaw) > 0.5f;
      } else {
        const glm::vec3 offset = t.localPosition() - restPosition;
        // The bound is the length of the whole vector: 0.1 on three axes allows about 0.173.
        EXPECT_LE(glm::length(offset), glm::length(row.strength) + 1e-4f);
        moved |= glm::length(offset) > 0.01f;
      }
    }
    EXPECT_TRUE(moved);
    ExpectNear(t.localPosition(), restPosition, 1e-5f);
    ExpectNear(t.localEulerAngles(), restEuler, 1e-3f);
  }
}

TEST_F(TransformTweens, KillingTheTransformsTweensStopsThemAll) {
  Transform& t = child->transform();
  MoveTo(t, glm::vec3(0.0f), 1.0f);
  ScaleTo(t, 3.0f, 1.0f);
  ShakeRotation(t, 1.0f, {});
  // None of the three was given a target here; they took the transform they move as their target.
  EXPECT_EQ(Tweens::Kill(&t), 3);
  EXPECT_FALSE(Tweens::IsTweening(&t));
}

}  // namespace
