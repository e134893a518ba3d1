// Shared by the framework tests: a clean engine world with a behaviour that hosts
// routines, and empty event centres and input gate, so no test sees another's
// listeners or handles.
#pragma once
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/input/MyInput.h"
#include "support/EngineFixture.h"

namespace frameworktest {

class RoutineHost : public engine::Behaviour {};

class FrameworkTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host_ = engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
  }

  engine::Coroutine Start(engine::Routine routine) { return host_->StartCoroutine(std::move(routine)); }

  // Frames stepped until the routine ended; 0 when it ended inside Start.
  int FramesToFinish(const engine::Coroutine& routine, int limit = 600) {
    int frames = 0;
    while (routine.IsRunning() && frames < limit) {
      Step();
      ++frames;
    }
    return frames;
  }

  RoutineHost* host_ = nullptr;
};

}  // namespace frameworktest
