#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CameraTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input::SetScreenSize(1280, 720);
  }
  Camera* MakeCamera(const glm::vec3& position, const glm::vec3& target, const std::string& tag = "") {
    GameObject* object = GameObject::Create("Camera");
    object->SetTag(tag);
    object->transform().SetPosition(position);
    object->transform().SetRotation(glm::quatLookAtLH(glm::normalize(target - position), glm::vec3(0, 1, 0)));
    return object->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, WorldAndScreenPointsConvertBothWays) {
  Camera* camera = MakeCamera({0, 7, -6.5f}, {0, 0, 0.5f});
  for (const glm::vec3& world : {glm::vec3(0, 0, 0.5f), glm::vec3(3, 0, 2), glm::vec3(-4, 1, -1)}) {
    glm::vec3 screen = camera->WorldToScreenPoint(world);
    glm::vec3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f) << world.x << "," << world.y << "," << world.z;
  }
  // The point looked at sits in the middle of the screen, as far away as it is.
  glm::vec3 centre = camera->WorldToScreenPoint({0, 0, 0.5f});
  EXPECT_NEAR(centre.x, 640.0f, 0.01f);
  EXPECT_NEAR(centre.y, 360.0f, 0.01f);
  EXPECT_NEAR(centre.z, glm::distance(glm::vec3(0, 7, -6.5f), glm::vec3(0, 0, 0.5f)), 1e-3f);
  // Screen y grows upwards: a point above the target is drawn higher.
  EXPECT_GT(camera->WorldToScreenPoint({0, 1, 0.5f}).y, 360.0f);
  EXPECT_GT(camera->WorldToScreenPoint({1, 0, 0.5f}).x, 640.0f);
}

TEST_F(CameraTest, ScreenRayPassesThroughTheWorldPointDrawnThere) {
  Camera* camera = MakeCamera({1, 2, -10}, {0, 0, 0});
  const glm::vec3 world(2.5f, -1.0f, 4.0f);
  Ray ray = camera->ScreenPointToRay(glm::vec2(camera->WorldToScreenPoint(world)));
  EXPECT_NEAR(glm::distance(ray.origin, glm::vec3(1, 2, -10)), 0.0f, 1e-4f);
  glm::vec3 toPoint = glm::normalize(world - ray.origin);
  EXPECT_NEAR(glm::dot(toPoint, ray.direction), 1.0f, 1e-5f);
}

// A camera converts as a camera made afresh with its settings does, after each
// change of what its view follows: where it or its parent stands, its lens, the
// screen; and its ray through a point is the one through that point, asked
// again or after another.
TEST_F(CameraTest, ConversionsFollowEveryChangeOfTheView) {
  Camera* kept = MakeCamera({0, 7, -6.5f}, {0, 0, 0.5f});
  GameObject* rig = GameObject::Create("Rig");
  kept->transform().SetParent(&rig->transform(), true);
  const glm::vec3 world(1.5f, 0.5f, 2.0f);
  const glm::vec2 pointers[] = {{700, 300}, {700, 300}, {100, 650}, {700, 300}};
  // A camera with the kept one's settings that has converted nothing yet.
  auto copy = [&] {
    Camera* fresh = MakeCamera({0, 0, 0}, {0, 0, 1});
    fresh->transform().SetPosition(kept->transform().position());
    fresh->transform().SetRotation(kept->transform().rotation());
    fresh->fieldOfView = kept->fieldOfView;
    fresh->orthographic = kept->orthographic;
    fresh->orthographicSize = kept->orthographicSize;
    fresh->nearClipPlane = kept->nearClipPlane;
    fresh->farClipPlane = kept->farClipPlane;
    return fresh;
  };
  auto same = [&](const char* what) {
    EXPECT_EQ(kept->WorldToScreenPoint(world), copy()->WorldToScreenPoint(world)) << what;
    for (const glm::vec2& pointer : pointers) {
      const Ray ray = kept->ScreenPointToRay(pointer), expected = copy()->ScreenPointToRay(pointer);
      EXPECT_EQ(ray.direction, expected.direction) << what << " at " << pointer.x << "," << pointer.y;
      EXPECT_EQ(ray.origin, expected.origin) << what << " at " << pointer.x << "," << pointer.y;
    }
  };
  same("at first");
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"moved", [&] { kept->transform().SetPosition({1, 6, -7}); }},
      {"its parent turned", [&] { rig->transform().SetRotation(glm::quat(glm::vec3(0, 0.3f, 0))); }},
      {"zoomed", [&] { kept->fieldOfView = 40.0f; }},
      {"a nearer plane", [&] { kept->nearClipPlane = 1.0f; }},
      {"a nearer far plane", [&] { kept->farClipPlane = 50.0f; }},
      {"a wider screen", [&] { Input::SetScreenSize(1600, 720); }},
      {"orthographic", [&] { kept->orthographic = true; }},
      {"a larger orthographic view", [&] { kept->orthographicSize = 8.0f; }},
  };
  for (const auto& change : changes) {
    change.change();
    same(change.what);
  }
}

TEST_F(CameraTest, MainIsTheTaggedLiveCameraElseTheFirstLiveOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* plain = MakeCamera({0, 0, -1}, {0, 0, 0});
  Camera* tagged = MakeCamera({0, 0, -2}, {0, 0, 0}, Camera::kMainTag);
  EXPECT_EQ(Camera::main(), tagged);
  tagged->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), plain);
  Destroy(plain->gameObject());
  Step();
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
