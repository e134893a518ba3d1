// The desk's pieces on their own: the monitor rig's choice, the click that
// reaches every element under the pointer on the computer's screen, and the
// splash panels' timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/desk/DeskProps.h"
#include "effects/desk/MonitorController.h"
#include "effects/desk/UIClickForwarder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using Game::Desk::MonitorController;
using Game::Desk::VirtualMonitor;

class DeskPieces : public testsupport::EngineTest {};

// Builds a monitor on an inactive object, so its position and priority are in place before
// activation registers it. The order of calls to this helper is thus the order of registration,
// which decides ties.
VirtualMonitor* Monitor(const char* name, int priority, glm::vec3 at) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->SetActive(false);
  object->transform().SetPosition(at);
  auto* monitor = object->AddComponent<VirtualMonitor>();
  monitor->Priority = priority;
  object->SetActive(true);
  return monitor;
}

TEST_F(DeskPieces, TheRigFollowsTheHighestMonitorAndTiesKeepTheCurrentOne) {
  engine::GameObject* screen = engine::GameObject::Create("Screen");
  engine::GameObject* cone = engine::GameObject::Create("RayCone");
  auto* rig = engine::GameObject::Create("Rig")->AddComponent<MonitorController>();
  rig->monitorHold = screen;
  rig->RayCone = cone;
  VirtualMonitor* first = Monitor("First", 5, {1, 0, 0});
  VirtualMonitor* tied = Monitor("Tied", 5, {2, 0, 0});
  Step();
  EXPECT_EQ(MonitorController::Current(), first) << "the first registered, and a tie keeps it";
  EXPECT_FALSE(cone->activeSelf()) << "hidden while the screen moves";
  // By 0.4 s the screen has reached the first monitor at x = 1 and the cone is back, so a shorter
  // wait here could catch the rig still moving.
  StepSeconds(0.4f);
  EXPECT_NEAR(screen->transform().position().x, 1.0f, 1e-4f);
  EXPECT_TRUE(cone->activeSelf()) << "shown once it has turned into place";

  // A priority may change while the monitor is registered. The next step compares again, and 6
  // against 5 is a real lead, unlike the tie before it.
  tied->Priority = 6;
  Step();
  EXPECT_EQ(MonitorController::Current(), tied);
  // Deactivating clears the choice at once, without a step. Until the next step Current() is null,
  // so callers have to expect that; the step then picks the best of the monitors left, here the
  // first with priority 5.
  tied->gameObject()->SetActive(false);
  EXPECT_EQ(MonitorController::Current(), nullptr) << "unregistering the current one clears it";
  Step();
  EXPECT_EQ(MonitorController::Current(), first);
  // Init drops the static choice even though the first monitor is still active.
  MonitorController::Init();
  EXPECT_EQ(MonitorController::Current(), nullptr);
}

// Counts the clicks an interface element receives.
struct ClickCounter : engine::Behaviour, engine::ui::IPointerClickHandler {
  int clicks = 0;
  void OnPointerClick(engine::ui::PointerEventData&) override { ++clicks; }
};

TEST_F(DeskPieces, AClickOnTheScreenReachesEveryElementUnderThePointer) {
  engine::Input::SetScreenSize(800, 600);
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->SetTag(engine::Camera::kMainTag);
  eye->transform().SetPosition({0, 0, -5});
  auto* mainCamera = eye->AddComponent<engine::Camera>();
  // A 2 x 1 screen in front of the camera showing a 200 x 100 interface.
  engine::GameObject* screen = engine::GameObject::Create("Screen");
  // The layer has to carry the forwarder's own ScreenLayer name, since that constant is what ties
  // the screen object to the forwarder.
  screen->SetLayer(engine::LayerMask::Define(Game::Desk::UIClickForwarder::ScreenLayer));
  screen->transform().SetLocalScale({2, 1, 1});
  // The size is in local units: the scale of 2 in x stretches this box to 2 x 1 in the world, from
  // x = -1 to x = 1.
  screen->AddComponent<engine::BoxCollider>()->size = {1, 1, 0.02f};
  auto* uiCamera = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
  // The target's size sets the interface's coordinates, so interface points run to 200 across and
  // 100 up.
  uiCamera->targetTexture = engine::RenderTexture::Create(200, 100);
  engine::GameObject* root = engine::GameObject::Create("Interface");
  engine::ui::EnsureRect(root);
  auto* canvas = root->AddComponent<engine::ui::Canvas>();
  canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = uiCamera;
  // Zero offsets make the panel fill its anchor range exactly, so min and max are fractions of the
  // interface. For example, {0.5, 0} to {1, 1} covers x from 100 to 200.
  auto addPanel = [&](const char* name, glm::vec2 min, glm::vec2 max) {
    engine::GameObject* object = engine::GameObject::Create(name, &root->transform());
    auto* image = object->AddComponent<engine::ui::Image>();
    image->rectTransform()->SetAnchors(min, max);
    image->rectTransform()->SetOffsetMin({0, 0});
    image->rectTransform()->SetOffsetMax({0, 0});
    return object->AddComponent<ClickCounter>();
  };
  ClickCounter* back = addPanel("Back", {0, 0}, {1, 1});
  // Made after Back under the same parent, so it lies on top of it. At x = 150 both panels are
  // under the pointer.
  ClickCounter* right = addPanel("Right", {0.5f, 0}, {1, 1});
  auto* forwarder = engine::GameObject::Create("Forwarder")->AddComponent<Game::Desk::UIClickForwarder>();
  forwarder->mainCamera = mainCamera;
  forwarder->uiCamera = uiCamera;
  forwarder->raycaster = canvas;
  Step();

  // Three quarters across the screen: the interface point (150, 50).
  const glm::vec3 onScreen = mainCamera->WorldToScreenPoint({0.5f, 0.0f, 0.0f});
  // World x = 0.5 on a screen from -1 to 1 is 1.5 / 2 = 0.75 of the width, so 150 of 200. Height 0
  // is the middle, so 50 of 100.
  ASSERT_TRUE(forwarder->InterfacePoint(glm::vec2(onScreen)).has_value());
  EXPECT_NEAR(forwarder->InterfacePoint(glm::vec2(onScreen))->x, 150.0f, 0.5f);
  EXPECT_NEAR(forwarder->InterfacePoint(glm::vec2(onScreen))->y, 50.0f, 0.5f);
  engine::Input::MoveMouse(glm::vec2(onScreen));
  engine::Input::PressMouseButton(0);
  Step();
  // The counts below cover the step and this direct call together: one press must give each panel
  // exactly one click.
  forwarder->OnUpdate();
  EXPECT_EQ(forwarder->lastHoveredObject.Get(), right->gameObject()) << "the topmost is hovered";
  EXPECT_EQ(right->clicks, 1);
  EXPECT_EQ(back->clicks, 1) << "and the one below it is clicked too";

  engine::Input::ReleaseMouseButton(0);
  // This corner of the 800 x 600 view misses the screen's box, so there is no interface point at
  // all, rather than one clamped to the edge.
  engine::Input::MoveMouse({5, 5});
  Step();
  EXPECT_FALSE(forwarder->InterfacePoint({5, 5}).has_value());
  forwarder->OnUpdate();
  EXPECT_EQ(forwarder->lastHoveredObject.Get(), nullptr) << "off the screen it is forgotten";
}

TEST_F(DeskPieces, SplashPanelsFadeInHoldAndFadeOutInTurn) {
  engine::GameObject* object = engine::GameObject::Create("Splash");
  // Activation starts the sequence, so the object stays inactive until both groups are in the
  // list.
  object->SetActive(false);
  auto* splash = object->AddComponent<Game::Desk::GameSplashScreen>();
  std::vector<engine::ui::CanvasGroup*> groups;
  for (const char* name : {"One", "Two"}) {
    auto* group = engine::GameObject::Create(name)->AddComponent<engine::ui::CanvasGroup>();
    // Both panels start transparent, because the first 0.4 s and the second panel's wait are
    // checked to be at 0.
    group->SetAlpha(0.0f);
    splash->canvasGroups.emplace_back(group);
    groups.push_back(group);
  }
  object->SetActive(true);
  // Holds the expected alpha of both panels at one time, so a second panel that starts before the
  // first has gone would fail.
  struct Moment {
    float at;  // seconds since the start
    float one, two;
  };
  // After 0.4 s: the first fades in over 2 s, holds 1 s and fades out over 2 s;
  // then the second does the same, from 5.4 s on.
  const Moment moments[] = {{0.35f, 0, 0}, {1.4f, 0.5f, 0}, {2.9f, 1, 0},  {3.4f, 1, 0},    {4.4f, 0.5f, 0},
                            {5.4f, 0, 0},  {6.4f, 0, 0.5f}, {7.9f, 0, 1}, {9.4f, 0, 0.5f}, {11.0f, 0, 0}};
  float now = 0.0f;
  for (const Moment& m : moments) {
    // Steps only the difference to the last moment, so the table has to stay in rising order: from
    // 0.35 to 1.4 it runs 1.05 s.
    StepSeconds(m.at - now);
    now = m.at;
    // A two second fade changes alpha by 0.5 a second, so the tolerance of 0.05 allows about 0.1 s
    // of frame rounding. At 1.4 s the first panel is 1 s into its fade, which gives 0.5.
    EXPECT_NEAR(groups[0]->alpha(), m.one, 0.05f) << "at " << m.at << " s";
    EXPECT_NEAR(groups[1]->alpha(), m.two, 0.05f) << "at " << m.at << " s";
  }
}

}  // namespace
