/*
 * Drives the mouse camera rigs and the virtual lights through scripted input and engine steps,
 * then checks their public fields. Each test builds its own objects, changes the input or the
 * priority of a light by creation order, and steps before it looks, because the behaviours act
 * during a step.
 */
#include <gtest/gtest.h>

#include "effects/camera/CameraController.h"
#include "effects/camera/CameraMouseFollow.h"
#include "effects/light/VirtualDirectLight.h"
#include "effects/light/VirtualLightManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/Light.h"
#include "framework/input/MyInput.h"
#include "support/EngineFixture.h"

namespace {

class CameraRigsTest : public testsupport::EngineTest {};

TEST_F(CameraRigsTest, MouseLookClampsFromTheStoredAngles) {
  engine::GameObject* object = engine::GameObject::Create("DeskCamera");
  // A pitch of -10 degrees is held as 350, so the clamp sees a value far above its range and gives
  // 30 instead of leaving -10 alone.
  object->transform().SetLocalEulerAngles(glm::vec3(-10.0f, 20.0f, 0.0f));
  auto* look = object->AddComponent<CameraController>();
  Step();
  EXPECT_FLOAT_EQ(look->xRotation, 30.0f) << "stored as 350, clamped to the upper limit";
  EXPECT_FLOAT_EQ(look->yRotation, 20.0f);
  engine::Input::MoveMouse({200, 300});
  Step();
  // The yaw starts at 20, so this 2000 pixel move has only 25 degrees to use up before the limit
  // at 45.
  engine::Input::MoveMouse({2200, 300});
  Step();
  EXPECT_FLOAT_EQ(look->yRotation, 45.0f) << "a long move stops at the side limit";
}

TEST_F(CameraRigsTest, TheCompositionFollowsTheMouseAndHoldsWhileAPanelHasTheInput) {
  // On a 1000 x 500 screen the centre is (500, 250). The pointer at (1000, 250) is therefore off
  // centre only sideways, and at (500, 500) only upwards, which tilts negative.
  engine::Input::SetScreenSize(1000, 500);
  auto* follow = engine::GameObject::Create("VirtualCamera")->AddComponent<CameraMouseFollow>();
  engine::Input::MoveMouse({1000, 250});
  Step();
  EXPECT_NEAR(follow->composer.pan, 2.0f, 1e-4) << "the right edge";
  EXPECT_NEAR(follow->composer.tilt, 0.0f, 1e-4);
  engine::Input::MoveMouse({500, 500});
  Step();
  EXPECT_NEAR(follow->composer.pan, 0.0f, 1e-4);
  EXPECT_NEAR(follow->composer.tilt, -2.0f, 1e-4);
  MyInput::Handle("Setting");
  engine::Input::MoveMouse({0, 0});
  // Three frames rather than one, so a slow drift away from the held value would show as well.
  StepFrames(3);
  EXPECT_NEAR(follow->composer.tilt, -2.0f, 1e-4) << "held, not back to the centre";
}

TEST_F(CameraRigsTest, TheLastVirtualLightLendsItsValuesToTheRealOne) {
  auto* brain = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
  engine::GameObject* managerObject = engine::GameObject::Create("VirtualLightManager");
  // The manager stays inactive until BrainLight is set, so its activation already finds the real
  // light.
  managerObject->SetActive(false);
  auto* manager = managerObject->AddComponent<VirtualLight::VirtualLightManager>();
  manager->BrainLight = brain;
  managerObject->SetActive(true);
  auto makeVirtual = [](const char* name, engine::Color colour, float intensity, glm::vec3 at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetPosition(at);
    auto* light = object->AddComponent<engine::Light>();
    light->color = colour;
    light->intensity = intensity;
    return object->AddComponent<VirtualLight::VirtualDirectLight>();
  };
  makeVirtual("Dawn", engine::Color(1, 0.5f, 0.2f, 1), 0.5f, {1, 2, 3});
  auto* second = makeVirtual("Night", engine::Color(0.2f, 0.3f, 1, 1), 12.0f, {-1, 5, 0});
  Step();
  EXPECT_EQ(VirtualLight::VirtualLightManager::CurrentLight.Get(), second);
  EXPECT_FALSE(second->Light()->gameObject()->activeSelf()) << "a virtual light lights nothing itself";
  // The real light is compared only after 1.1 s, which leaves time for the change to finish.
  StepSeconds(1.1f);
  EXPECT_NEAR(brain->intensity, 12.0f, 1e-3);
  EXPECT_NEAR(brain->color.b, 1.0f, 1e-3);
  EXPECT_NEAR(glm::distance(brain->transform().position(), glm::vec3(-1, 5, 0)), 0.0f, 1e-3);
  // The limit of 8 applies to the ambient intensity alone: the real light itself keeps the full
  // 12.
  EXPECT_NEAR(engine::Light::ambientIntensity, 8.0f, 1e-3) << "held within the manager's limit";
}

}  // namespace
