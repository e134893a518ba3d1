/*
 * Casts rays at box colliders and checks which box is hit, where, and under which limits. Boxes
 * are placed through the fixture's helper, mostly in the path of one shared ray along +z from z =
 * -10, so a face at z lies z + 10 away. Later tests turn, scale, move and resize boxes, including
 * after a first cast, to see that the answers keep up.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class PhysicsTest : public testsupport::EngineTest {
 protected:
  BoxCollider* Box(const std::string& name, const glm::vec3& position, int layer = 0) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    object->SetLayer(layer);
    return object->AddComponent<BoxCollider>();
  }
  const Ray forward{glm::vec3(0, 0, -10), glm::vec3(0, 0, 1)};
};

TEST_F(PhysicsTest, TheNearestBoxOnTheRayIsHitOnItsNearFace) {
  Box("far", {0, 0, 5});
  Box("near", {0, 0, 1});
  // Closer along z than the others but 4 units off the ray, so being near is not enough to be hit.
  Box("aside", {4, 0, -5});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  EXPECT_EQ(hit.gameObject()->name(), "near");
  EXPECT_NEAR(hit.distance, 10.5f, 1e-4f);
  EXPECT_NEAR(hit.point.z, 0.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
}

TEST_F(PhysicsTest, DistanceMaskAndLiveStateDecideWhatCanBeHit) {
  const int cards = LayerMask::Define("PhysicsTestCards");
  ASSERT_GE(cards, 8);
  EXPECT_EQ(LayerMask::Define("PhysicsTestCards"), cards);
  // A name that was never defined adds no bit to the mask.
  EXPECT_EQ(LayerMask::GetMask({"PhysicsTestCards", "NoSuchLayer"}).value, 1u << cards);
  Box("default", {0, 0, 1});
  Box("card", {0, 0, 3}, cards);
  RaycastHit hit;

  // The card stands behind the default box, so it can be reached only because the mask leaves that
  // box out.
  ASSERT_TRUE(Physics::Raycast(forward, hit, Physics::kInfinity, LayerMask::GetMask({"PhysicsTestCards"})));
  EXPECT_EQ(hit.gameObject()->name(), "card");
  EXPECT_FALSE(Physics::Raycast(forward, hit, 10.0f));  // the near face is 10.5 away
  // The limit is inclusive: a face exactly at the maximum distance still counts.
  EXPECT_TRUE(Physics::Raycast(forward, hit, 10.5f));
  EXPECT_FALSE(Physics::Raycast(forward, hit, Physics::kInfinity, LayerMask()));

  // One box goes by its component and the other by its object; either must be enough to hide it.
  GameObject::Find("default")->GetComponent<BoxCollider>()->SetEnabled(false);
  GameObject::Find("card")->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(forward, hit));
}

TEST_F(PhysicsTest, TurnedAndScaledBoxesAreHitWhereTheyAre) {
  BoxCollider* plank = Box("plank", {0, 0, 0});
  // Scaled, the plank is 16 by 10 by 0.02, and the quarter turn about x lays its thin side
  // upright. Its top is then at y = 0.01, 4.99 below a ray from y = 5, and it reaches 8 along x,
  // so 7 hits and 8.5 misses.
  plank->size = {1, 1, 0.02f};
  plank->transform().SetLocalEulerAngles({90, 0, 0});
  plank->transform().SetLocalScale({16, 10, 1});
  RaycastHit hit;
  // Straight down onto the lying plank, well off its centre.
  ASSERT_TRUE(Physics::Raycast(Ray({7, 5, 4}, {0, -1, 0}), hit));
  EXPECT_NEAR(hit.point.y, 0.01f, 1e-4f);
  EXPECT_NEAR(hit.distance, 4.99f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast(Ray({8.5f, 5, 0}, {0, -1, 0}), hit));
}

TEST_F(PhysicsTest, ABoxCastAtOnceIsFoundAgainWhereverItGoesAndHoweverItGrows) {
  BoxCollider* box = Box("box", {0, 0, 0});
  GameObject* holder = GameObject::Create("holder");
  box->transform().SetParent(&holder->transform());
  RaycastHit hit;
  const Ray aside(glm::vec3(3, 0, -10), glm::vec3(0, 0, 1));
  // At 2.4 off the centre this ray misses a box of size 1, which reaches 0.5, and hits one of size
  // 5, which reaches 2.5.
  const Ray corner(glm::vec3(2.4f, 2.4f, -10), glm::vec3(0, 0, 1));
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  EXPECT_FALSE(Physics::Raycast(aside, hit));
  box->transform().SetLocalPosition({3, 0, 0});
  EXPECT_TRUE(Physics::Raycast(aside, hit)) << "moved";
  EXPECT_FALSE(Physics::Raycast(forward, hit));
  holder->transform().SetLocalPosition({-3, 0, 0});
  EXPECT_TRUE(Physics::Raycast(forward, hit)) << "its parent moved";
  box->size = {5, 5, 1};
  // Each write to size after a cast is followed by this call, while the transform changes in this
  // test are found without one.
  box->NoteChange();
  EXPECT_TRUE(Physics::Raycast(corner, hit)) << "grown";
  box->size = {1, 1, 1};
  box->NoteChange();
  EXPECT_FALSE(Physics::Raycast(corner, hit)) << "shrunk";
  box->transform().SetLocalScale({5, 5, 1});
  EXPECT_TRUE(Physics::Raycast(corner, hit)) << "scaled";
}

}  // namespace
