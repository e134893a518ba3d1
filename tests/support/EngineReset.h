// Puts the headless engine back to a clean start: no objects, no scene, no
// scripted input, time at zero. Free of the test framework so that benchmarks
// replaying whole battles can use it too.
#pragma once
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/camera/CameraImpulse.h"
#include "engine/tween/Shake.h"

namespace testsupport {

inline void ResetEngine() {
  engine::World::Reset();
  engine::SceneManager::Reset();
  engine::Input::Reset();
  engine::CameraImpulse::Clear();
  engine::tween::RestartShakeSequence();
  engine::Time::deltaTime = engine::Time::unscaledDeltaTime = 0.0f;
  engine::Time::timeScale = 1.0f;
  engine::Time::time = engine::Time::unscaledTime = 0.0;
  engine::Time::frameCount = 0;
}

}  // namespace testsupport
