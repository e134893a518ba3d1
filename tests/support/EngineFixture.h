// A clean headless world per test: no objects, no routines, time at zero, no
// scripted input left over, and every static state on the reset list cleared,
// as a fresh program would start. Step frames with the manual clock.
#pragma once
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Input.h"
#include "engine/ResetList.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/camera/CameraImpulse.h"
#include "engine/render/Camera.h"
#include "support/EngineReset.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  void SetUp() override { ResetStatics(); }
  void TearDown() override { ResetStatics(); }
  void Step(float dt = kFrame) { engine::App::Step(dt); }
  void StepFrames(int frames, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) Step(dt);
  }
  // A left click on the screen point over a world position, as the player makes it.
  void ClickAt(const glm::vec3& world) {
    engine::Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(world)));
    Step();
    engine::Input::PressMouseButton(0);
    Step();
    engine::Input::ReleaseMouseButton(0);
    Step();
  }
  // Steps until `seconds` of real time have passed.
  void StepSeconds(float seconds, float dt = kFrame) {
    const double until = engine::Time::unscaledTime + seconds - 1e-6;
    while (engine::Time::unscaledTime < until) Step(dt);
  }
};

}  // namespace testsupport
