// The targeting line: where its two points lie, and its release.
#include "cards/view/Indicator.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "support/EngineFixture.h"

namespace {

// Sets up a small scene for the line: a desk around the origin, a main camera looking down at it,
// and a source and a target above the desk. The pointers are plain references to objects owned by
// the engine's world.
class IndicatorTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Indicator::RegisterTemplate();
    engine::World::BeginBatch();
    desk = engine::GameObject::Create("Desk");
    desk->SetLayer(engine::LayerMask::Define("Desktop"));
    // The box is 0.02 thick and centred on the origin, so its top lies at y = 0.01, the height the
    // pointer test expects.
    desk->AddComponent<engine::BoxCollider>()->size = glm::vec3(6.0f, 0.02f, 6.0f);
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    // Camera::main() finds the camera by this tag, and the test uses it to turn a desk point into
    // a pointer position.
    eye->SetTag(engine::Camera::kMainTag);
    const glm::vec3 from(0.0f, 4.0f, -3.0f);
    eye->transform().SetPosition(from);
    // Minus the camera's position is the direction to the origin, so the camera faces the middle
    // of the desk.
    eye->transform().SetRotation(glm::quatLookAtLH(glm::normalize(-from), glm::vec3(0, 1, 0)));
    eye->AddComponent<engine::Camera>();
    source = engine::GameObject::Create("Source");
    source->transform().SetPosition(glm::vec3(-1.0f, 0.1f, 0.0f));
    target = engine::GameObject::Create("Target");
    target->transform().SetPosition(glm::vec3(1.5f, 0.2f, 1.0f));
    engine::World::EndBatch();
  }
  // The frame after the move lets the input system take up the new position before the line is
  // updated.
  void PointAt(const glm::vec2& screen) {
    engine::Input::MoveMouse(screen);
    Step();
  }
  engine::GameObject* desk = nullptr;
  engine::GameObject* source = nullptr;
  engine::GameObject* target = nullptr;
};

TEST_F(IndicatorTest, TheLineRunsFromItsSourceToTheTargetOrTheDeskUnderThePointer) {
  Indicator line(0.009f, nullptr);
  ASSERT_NE(line.lineRenderer(), nullptr);
  line.Update();
  EXPECT_EQ(line.lineRenderer()->positionCount(), 0u) << "nothing without a source";

  line.FixSourcePoint(&source->transform());
  line.FixTargetPoint(&target->transform());
  line.Update();
  ASSERT_EQ(line.lineRenderer()->positionCount(), 2u);
  EXPECT_EQ(line.lineRenderer()->positions[0], source->transform().position());
  EXPECT_EQ(line.lineRenderer()->positions[1], target->transform().position());

  // A fixed target wins over the pointer; clearing it with null hands the line's end back to the
  // pointer.
  line.FixTargetPoint(nullptr);
  // A point on the desk's top, projected to the screen and used as the pointer. The ray back
  // through it must meet the desk at the same x and z, while y gains DeskLift.
  const glm::vec3 onDesk(0.5f, 0.01f, 0.5f);
  PointAt(glm::vec2(engine::Camera::main()->WorldToScreenPoint(onDesk)));
  line.Update();
  const glm::vec3 end = line.lineRenderer()->positions[1];
  EXPECT_NEAR(end.x, onDesk.x, 1e-3f);
  EXPECT_NEAR(end.z, onDesk.z, 1e-3f);
  EXPECT_NEAR(end.y, 0.01f + Indicator::DeskLift, 1e-3f) << "the desk's top, lifted";

  // No frame is stepped in between, so Update must find the desk missing by itself and not reuse
  // the last hit.
  desk->SetActive(false);
  line.Update();
  EXPECT_EQ(line.lineRenderer()->positions[1], glm::vec3(0.0f)) << "no desk under the pointer: the world origin";
}

TEST_F(IndicatorTest, ReleasingTwiceIsHarmless) {
  Indicator line(0.009f, &source->transform());
  // Watches the line's object independently of the Indicator, to prove that Release destroys it
  // and does not merely forget it.
  engine::Ref<engine::GameObject> object(line.lineRenderer()->gameObject());
  EXPECT_EQ(object->transform().parent(), &source->transform());
  line.FixSourcePoint(&source->transform());
  line.Release();
  line.Release();
  Step();
  EXPECT_FALSE(object);
  EXPECT_EQ(line.lineRenderer(), nullptr);
  EXPECT_EQ(line.sourcePoint(), nullptr);
  // After a release there is neither a renderer nor a source, and Update has to return without
  // touching them.
  line.Update();
}

}  // namespace
