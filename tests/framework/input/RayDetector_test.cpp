/*
 * Moves a simulated mouse over boxes in a small 3D scene and checks which enter, exit, click and
 * drag calls the detectors make, and in what order. The callbacks append to one shared list of
 * strings, so a comparison of the whole list catches missing, extra and misplaced calls alike. A
 * test moves the pointer or changes the scene, steps a frame and then asks the detector. The
 * parameterised test also counts ray casts, to show that a still scene is not cast again.
 */
#include "framework/input/RayDetector.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/input/MyInput.h"
#include "framework/input/RayDragDetector.h"
#include "framework/input/UIRayDetector.h"
#include "support/EngineFixture.h"

using namespace engine;
using Quillmoor::RayDetector;
using Quillmoor::RayDragDetector;
using Quillmoor::UIRayDetector;

namespace {

// A camera at the origin looking along +Z at boxes on one layer; the mouse is
// moved onto a box by asking the camera where the box is drawn.
class RayDetectorTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The screen size decides which pixel a box is projected to, so it is fixed before anything is
    // pointed at.
    Input::SetScreenSize(1280, 720);
    layer = LayerMask::Define("RayDetectorTest");
    mask = LayerMask(1u << layer);
    camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // With a size of 2, A spans x from -1 to 1 and B from 2 to 4, so a ray to the centre of one
    // misses the other. Far lies about 153 units from the camera, beyond the hover range of 100,
    // and far enough left that A does not cover it.
    a = Box("A", {0, 0, 10});
    b = Box("B", {3, 0, 10});
    far = Box("Far", {-30, 0, 150});
  }
  void TearDown() override {
    // The raycast function is held statically and captures the fixture by reference, so it must be
    // dropped before the fixture goes away.
    UIRayDetector::SetEventSystemRaycast(nullptr);
    EngineTest::TearDown();
  }
  GameObject* Box(const std::string& name, const glm::vec3& position) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    object->transform().SetPosition(position);
    object->AddComponent<BoxCollider>()->size = glm::vec3(2.0f);
    return object;
  }
  // Sets the mouse once, to where the object is drawn now. If the object or the camera moves
  // later, the mouse stays on the old pixel.
  void PointAt(GameObject* object) {
    Input::MoveMouse(glm::vec2(camera->WorldToScreenPoint(object->transform().position())));
    Step();
  }
  void Hover(RayDetector& detector) {
    detector.RaycastHoverDetect(
        [&](GameObject* o) { calls.push_back("enter " + o->name()); },
        [&](GameObject* o) { calls.push_back("exit " + o->name()); });
  }

  int layer = 0;
  LayerMask mask;
  Camera* camera = nullptr;
  GameObject *a = nullptr, *b = nullptr, *far = nullptr;
  std::vector<std::string> calls;
};

TEST_F(RayDetectorTest, HoverEntersOnceAndMovingAcrossExitsTheOldBeforeEnteringTheNew) {
  RayDetector detector(mask);
  PointAt(a);
  // Five hover checks over A may add only one enter to the list.
  for (int i = 0; i < 5; ++i) {
    Hover(detector);
    Step();
  }
  PointAt(b);
  Hover(detector);
  EXPECT_EQ(calls, (std::vector<std::string>{"enter A", "exit A", "enter B"}));
  EXPECT_EQ(detector.GetCurrentHit(), b->GetComponent<BoxCollider>());

  calls.clear();
  // A point near the screen corner, where no box is drawn, so B is left and nothing is entered.
  Input::MoveMouse({5, 5});
  Step();
  Hover(detector);
  EXPECT_EQ(calls, (std::vector<std::string>{"exit B"}));
  EXPECT_FALSE(detector.IsChecked());
}

TEST_F(RayDetectorTest, AnEmptyMaskHoversNothingAndAnotherMaskCanBeGivenPerStep) {
  // Built without a mask, so the hover over A finds nothing until a mask is passed with the call.
  RayDetector unmasked;
  PointAt(a);
  Hover(unmasked);
  EXPECT_TRUE(calls.empty());
  unmasked.RaycastHoverDetect(mask, nullptr, nullptr);  // absent callbacks are skipped
  EXPECT_EQ(unmasked.GetCurrentHit(), a->GetComponent<BoxCollider>());
}

TEST_F(RayDetectorTest, ObjectsBeyondAHundredUnitsAreNeverHoveredButCanBeDragged) {
  RayDetector detector(mask);
  PointAt(far);
  Hover(detector);
  EXPECT_TRUE(calls.empty());

  // The pointer has not moved since the hover that found nothing, so only the detector differs.
  RayDragDetector drag(
      mask, [&](GameObject* o) { calls.push_back("begin " + o->name()); },
      [&](GameObject* o) { calls.push_back("drag " + o->name()); },
      [&](GameObject* o) { calls.push_back("end " + o->name()); });
  // Press, hold and release each get one frame and one update, and the three updates must give
  // exactly one begin, one drag and one end.
  Input::PressMouseButton(0);
  Step();
  drag.OnUpdate();
  Step();
  drag.OnUpdate();
  Input::ReleaseMouseButton(0);
  Step();
  drag.OnUpdate();
  EXPECT_EQ(calls, (std::vector<std::string>{"begin Far", "drag Far", "end Far"}));
  EXPECT_FALSE(drag.IsDragging());
  EXPECT_FALSE(drag.currentDraggedObject);
}

TEST_F(RayDetectorTest, WhileAPanelHoldsAHandleOnlyCanvasClicksFireAndADragStaysOpen) {
  RayDetector detector(mask);
  UIRayDetector canvas(mask);
  // The canvas reports B first while the 3D ray hits A, so the name in a recorded call tells which
  // detector made it.
  UIRayDetector::SetEventSystemRaycast([&](const UIRayDetector::PointerEventData&) {
    return std::vector<GameObject*>{b, a};  // topmost first
  });
  PointAt(a);
  Hover(detector);
  canvas.RaycastHoverDetect(nullptr, nullptr);
  EXPECT_EQ(canvas.GetCurrentHit(), b);
  calls.clear();

  RayDragDetector drag(mask, nullptr, nullptr, [&](GameObject* o) { calls.push_back("end " + o->name()); });
  Input::PressMouseButton(0);
  Step();
  drag.OnUpdate();
  // The drag must be open before the panel takes its handle, or the later check that it stays open
  // would mean nothing.
  ASSERT_TRUE(drag.IsDragging());

  // From here to the return of the handle, the right press reaches the canvas detector but not the
  // 3D one. The left release does not end the drag, so no end call is recorded.
  MyInput::Handle("Panel");
  Input::ReleaseMouseButton(0);
  Input::PressMouseButton(1);
  Step();
  detector.OnMouseClick([&](GameObject* o) { calls.push_back("click " + o->name()); }, 1,
                        RayDetector::ClickType::ButtonDown);
  canvas.OnUIClick([&](GameObject* o) { calls.push_back("ui click " + o->name()); }, 1,
                   UIRayDetector::ClickType::ButtonDown);
  drag.OnUpdate();
  EXPECT_EQ(calls, (std::vector<std::string>{"ui click B"}));
  EXPECT_TRUE(drag.IsDragging());

  // With the handle returned, the release of the right button counts as a click on A again.
  MyInput::ReturnHandle("Panel");
  Input::ReleaseMouseButton(1);
  Step();
  detector.OnMouseClick([&](GameObject* o) { calls.push_back("click " + o->name()); }, 1,
                        RayDetector::ClickType::ButtonUp);
  EXPECT_EQ(calls.back(), "click A");
}

TEST_F(RayDetectorTest, AHoveredObjectThatIsDestroyedIsForgottenWithoutAnExit) {
  RayDetector detector(mask);
  PointAt(a);
  Hover(detector);
  Destroy(a);
  Step();
  // The hit is already gone before another hover check runs. The later check reports no exit,
  // which would have to hand a destroyed object to the callback.
  EXPECT_FALSE(detector.IsChecked());
  Hover(detector);  // the ray now passes through empty space
  EXPECT_EQ(calls, (std::vector<std::string>{"enter A"}));
}

// What changes between two hover steps, and what the second step must report.
// Every step before it, with the pointer, the camera and the boxes near the ray
// standing still (an object off the mask moving, a box on the mask moving far
// from the ray), reuses the first cast.
struct StillSceneCase {
  const char* what;
  // The fixture class is declared right here by name, because its own definition needs this struct
  // as the parameter type.
  std::function<void(class RayDetectorStillTest&)> change;
  // An empty list means that the scene is cast again but the same box is still hovered.
  std::vector<std::string> calls;
};

// The using declarations make protected members public, since the change functions are lambdas
// outside the class. MakeBox opens up Box for the same reason.
class RayDetectorStillTest : public RayDetectorTest, public ::testing::WithParamInterface<StillSceneCase> {
 public:
  using RayDetectorTest::b;
  using RayDetectorTest::camera;
  using RayDetectorTest::layer;
  // A box on the mask out of sight, as a child, and one off the mask in front of B.
  GameObject* parent = nullptr;
  GameObject* hidden = nullptr;
  GameObject* offMask = nullptr;
  GameObject* drifter = nullptr;
  GameObject* MakeBox(const std::string& name, const glm::vec3& position) { return Box(name, position); }
};

TEST_P(RayDetectorStillTest, AStillSceneIsCastOnceAndHoverFollowsWhatMoves) {
  parent = GameObject::Create("Parent");
  hidden = Box("Hidden", {0, 0, 0});
  // The parent stands at the origin, so Hidden starts at x -10. Moving the parent to x 13 puts it
  // at x 3 and z 8, in front of B.
  hidden->transform().SetParent(&parent->transform(), false);
  hidden->transform().SetLocalPosition({-10, 0, 8});
  offMask = Box("OffMask", {3, 0, 6});
  offMask->SetLayer(0);
  // Stays off the mask and passes from x 1 to 2 at z 5, where the ray runs at x 1.5. Even a
  // collider crossing the ray must not cause a cast if its layer is not asked for.
  GameObject* wanderer = GameObject::Create("Wanderer");
  wanderer->AddComponent<BoxCollider>();
  drifter = Box("Drifter", {-10, 0, 20});
  RayDetector detector(mask);
  PointAt(b);
  Hover(detector);
  for (int i = 0; i < 4; ++i) {
    wanderer->transform().SetPosition({static_cast<float>(i), 0, 5});
    // On the mask, but at x -10 to -13 while the ray at that depth is near x 6, so the first cast
    // can still be used.
    drifter->transform().SetPosition({-10.0f - static_cast<float>(i), 0, 20});
    Step();
    Hover(detector);
  }
  EXPECT_EQ(detector.castCount(), 1);
  ASSERT_EQ(calls, (std::vector<std::string>{"enter B"}));

  calls.clear();
  // The mouse stays on its pixel, so a different result can only come from the change. Exactly one
  // more cast is expected, even where the hovered box stays the same.
  GetParam().change(*this);
  Step();
  Hover(detector);
  EXPECT_EQ(calls, GetParam().calls) << GetParam().what;
  EXPECT_EQ(detector.castCount(), 2) << GetParam().what;
}

// The ray to B rises 0.3 in x for each unit of z, which explains the positions. A box at z 6 is
// put at x 1.8, one at z 4 at x 1.2 and one behind B at z 15 at x 4.5. With the camera at x -3 the
// same ray reaches x 0 at z 10, which is A.
INSTANTIATE_TEST_SUITE_P(
    Changes, RayDetectorStillTest,
    ::testing::Values(
        StillSceneCase{"the camera moves",
                       [](RayDetectorStillTest& t) { t.camera->transform().SetPosition({-3, 0, 0}); },
                       {"exit B", "enter A"}},
        StillSceneCase{"the camera widens",
                       [](RayDetectorStillTest& t) { t.camera->fieldOfView = 120.0f; }, {"exit B"}},
        StillSceneCase{"the screen shrinks", [](RayDetectorStillTest&) { Input::SetScreenSize(640, 360); },
                       {"exit B"}},
        StillSceneCase{"the hovered box moves away",
                       [](RayDetectorStillTest& t) { t.b->transform().SetPosition({3, 0, -10}); }, {"exit B"}},
        StillSceneCase{"a parent brings its box in front",
                       [](RayDetectorStillTest& t) { t.parent->transform().SetPosition({13, 0, 0}); },
                       {"exit B", "enter Hidden"}},
        StillSceneCase{"the hovered collider is switched off",
                       [](RayDetectorStillTest& t) { t.b->GetComponent<BoxCollider>()->SetEnabled(false); },
                       {"exit B"}},
        StillSceneCase{"the hovered object is switched off", [](RayDetectorStillTest& t) { t.b->SetActive(false); },
                       {"exit B"}},
        StillSceneCase{"the hovered object leaves the layer", [](RayDetectorStillTest& t) { t.b->SetLayer(0); },
                       {"exit B"}},
        StillSceneCase{"a box in front joins the layer",
                       [](RayDetectorStillTest& t) { t.offMask->SetLayer(t.layer); }, {"exit B", "enter OffMask"}},
        StillSceneCase{"a box on the layer moves in front",
                       [](RayDetectorStillTest& t) { t.drifter->transform().SetPosition({1.8f, 0, 6}); },
                       {"exit B", "enter Drifter"}},
        StillSceneCase{"a box on the layer moves onto the ray behind",
                       [](RayDetectorStillTest& t) { t.drifter->transform().SetPosition({4.5f, 0, 15}); }, {}},
        StillSceneCase{"a new box is made in front",
                       [](RayDetectorStillTest& t) { t.MakeBox("New", {1.2f, 0, 4}); }, {"exit B", "enter New"}}),
    [](const ::testing::TestParamInfo<StillSceneCase>& info) {
      // Test names may hold only letters, digits and underscores, so "the camera moves" becomes
      // "the_camera_moves". The descriptions must stay distinct after this, as duplicate names are
      // refused.
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
