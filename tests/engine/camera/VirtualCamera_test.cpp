/*
 * Checks which virtual camera is live and what the output camera shows because of it. The fixture
 * puts a Camera and a CameraBrain on one object; the tests add virtual cameras beside it and
 * change their priority, enabled state or place. Live() is asked straight after a change of
 * priority or enabled state, whereas views, blends and shakes are read only after the engine has
 * been stepped, since the output camera is compared as a frame leaves it.
 */
#include "engine/camera/VirtualCamera.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraImpulse.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class VirtualCameraTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Impulses are reached through static calls and belong to no object of the test, so they are
    // cleared before any view is measured.
    CameraImpulse::Clear();
    GameObject* output = GameObject::Create("Main Camera");
    camera = output->AddComponent<Camera>();
    brain = output->AddComponent<CameraBrain>();
    // The step lengths below lean on this one second: 0.5 s lands inside a blend, and 1.1 s or 1.2
    // s lands past its end.
    brain->defaultBlend = 1.0f;
  }
  // The order of calls matters: each new component is enabled later than those before it, which
  // settles ties in priority.
  VirtualCamera* Virtual(const std::string& name, int priority, const glm::vec3& position) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    auto* v = object->AddComponent<VirtualCamera>();
    v->priority = priority;
    return v;
  }
  glm::vec3 Position() const { return camera->transform().position(); }
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameraTest, TheHighestPriorityIsLiveAndTiesGoToTheLatestEnabled) {
  VirtualCamera* low = Virtual("low", 0, {0, 0, 0});
  VirtualCamera* high = Virtual("high", 100, {1, 0, 0});
  VirtualCamera* tie = Virtual("tie", 100, {2, 0, 0});
  EXPECT_EQ(VirtualCamera::Live(), tie);
  // Switching off and on makes this camera the latest enabled of the two at 100, so it overtakes
  // one created after it.
  high->SetEnabled(false);
  high->SetEnabled(true);
  EXPECT_EQ(VirtualCamera::Live(), high);
  high->priority = 0;
  EXPECT_EQ(VirtualCamera::Live(), tie);
  tie->gameObject()->SetActive(false);
  EXPECT_EQ(VirtualCamera::Live(), high);  // equal with low, enabled later
  high->SetEnabled(false);
  EXPECT_EQ(VirtualCamera::Live(), low);
  high->SetEnabled(true);
  EXPECT_EQ(VirtualCamera::Live(), high);
  Destroy(high->gameObject());
  World::Frame();
  EXPECT_EQ(VirtualCamera::Live(), low);
  VirtualCamera* later = Virtual("later", 5, {3, 0, 0});
  EXPECT_EQ(VirtualCamera::Live(), later);
  // Only the component is destroyed here, not its object as above, and the camera must drop out
  // all the same.
  Destroy(later);
  World::Frame();
  EXPECT_EQ(VirtualCamera::Live(), low);
}

// Live keeps its answer until a priority changes, however the game writes it.
TEST_F(VirtualCameraTest, EveryWayOfWritingAPriorityMovesTheLiveCamera) {
  VirtualCamera* a = Virtual("a", 20, {0, 0, 0});
  VirtualCamera* b = Virtual("b", 10, {1, 0, 0});
  // The rows run in order on the same two cameras, each starting from the priorities the last one
  // left: a/b go from 20/10 to 5/10, 10/5, 10/10 and 11/10. The expected camera changes in every
  // row, so an answer kept from the row before fails.
  const struct {
    const char* what;
    std::function<void()> change;
    VirtualCamera* live;
  } cases[] = {
      {"lowered below the other", [&] { a->priority = 5; }, b},
      {"swapped with the other's", [&] { std::swap(a->priority, b->priority); }, a},
      {"copied from the other's: a tie goes to the later enabled", [&] { b->priority = a->priority; }, b},
      {"raised by one", [&] { a->priority = a->priority + 1; }, a},
  };
  // Asking before the first change also makes sure there is an earlier answer that could go stale.
  ASSERT_EQ(VirtualCamera::Live(), a);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    test.change();
    EXPECT_EQ(VirtualCamera::Live(), test.live);
  }
}

TEST_F(VirtualCameraTest, TheFirstViewIsTakenAtOnceAndAChangeBlendsOverTheBlendTime) {
  VirtualCamera* desk = Virtual("desk", 10, {0, 5, -5});
  Step();
  EXPECT_EQ(Position(), glm::vec3(0, 5, -5));
  EXPECT_FALSE(brain->IsBlending());

  VirtualCamera* battle = Virtual("battle", 100, {10, 5, -5});
  battle->fieldOfView = 40.0f;
  StepSeconds(0.5f);
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_EQ(brain->ActiveCamera(), battle);
  // Only x differs between the two views, running from 0 to 10. The band around 5 shows the blend
  // is under way without fixing its exact curve.
  EXPECT_GT(Position().x, 3.0f);
  EXPECT_LT(Position().x, 7.0f);
  StepSeconds(0.6f);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_NEAR(Position().x, 10.0f, 1e-4f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);

  // Dropping the priority hands the view back, blending again.
  battle->priority = 0;
  Step();
  EXPECT_EQ(brain->ActiveCamera(), desk);
  EXPECT_TRUE(brain->IsBlending());
}

TEST_F(VirtualCameraTest, AnImpulseShakesTheViewAndDiesOut) {
  Virtual("desk", 10, {0, 5, -5});
  Step();
  CameraImpulse::Generate(2.0f);
  float largest = 0.0f;
  // The largest offset of many frames is kept because a shake may pass close to the rest position
  // in any single one.
  for (int i = 0; i < 20; ++i) {
    Step();
    largest = std::max(largest, glm::distance(Position(), glm::vec3(0, 5, -5)));
  }
  EXPECT_GT(largest, 0.02f);
  StepSeconds(CameraImpulse::kDuration);
  EXPECT_EQ(CameraImpulse::ActiveCount(), 0);
  EXPECT_NEAR(glm::distance(Position(), glm::vec3(0, 5, -5)), 0.0f, 1e-5f);
}

// Out of a blend the view stands as it was left, until something it follows changes.
TEST_F(VirtualCameraTest, ASettledViewFollowsEveryChangeOfWhatItTakes) {
  // Expected positions are the rig's plus the camera's local one: 1 + 0 gives x = 1 at rest, 1 + 2
  // gives 3, and a rig at 4 gives 4. The last two rows write to the output camera itself, and the
  // live camera's view must win it back.
  const struct {
    const char* what;
    std::function<void(VirtualCamera&, GameObject& rig)> change;
    glm::vec3 position;
    float fov;
  } cases[] = {
      {"nothing changes", [](VirtualCamera&, GameObject&) {}, {1, 5, -5}, 60.0f},
      {"the live camera moves", [](VirtualCamera& v, GameObject&) { v.transform().SetLocalPosition({2, 5, -5}); },
       {3, 5, -5}, 60.0f},
      {"its rig moves", [](VirtualCamera&, GameObject& rig) { rig.transform().SetPosition({4, 0, 0}); }, {4, 5, -5},
       60.0f},
      {"its field of view changes", [](VirtualCamera& v, GameObject&) { v.fieldOfView = 35.0f; }, {1, 5, -5}, 35.0f},
      {"the output camera is moved from outside",
       [this](VirtualCamera&, GameObject&) { camera->transform().SetPosition({9, 9, 9}); }, {1, 5, -5}, 60.0f},
      {"the output camera's field of view is set from outside",
       [this](VirtualCamera&, GameObject&) { camera->fieldOfView = 90.0f; }, {1, 5, -5}, 60.0f},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    GameObject* rig = GameObject::Create("rig");
    rig->transform().SetPosition({1, 0, 0});
    VirtualCamera* v = Virtual("desk", 10, {0, 5, -5});
    // With false the local position is kept, so the camera lands at (1, 5, -5) instead of staying
    // at (0, 5, -5).
    v->transform().SetParent(&rig->transform(), false);
    StepSeconds(1.2f);  // a camera after the first is blended to
    ASSERT_FALSE(brain->IsBlending());
    test.change(*v, *rig);
    Step();
    EXPECT_NEAR(glm::distance(Position(), test.position), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, test.fov);
    DestroyImmediate(rig);
  }
}

}  // namespace
