#include "console/TestPanel.h"

#include "engine/Log.h"
#include "events/gameevent/GameEventMgr.h"
#include "framework/input/MyInput.h"

namespace Game::ConsoleCmds {

void TestPanel::ClearInput() { MyInput::CLear(); }

void TestPanel::TESTEvent() {
  auto* events = Game::GameEvent::GameEventMgr::Instance();
  if (!events) {
    engine::Log::Error("game event manager is null");
    return;
  }
  events->DebugDisplayEventById(TestEventId, 0);
}

// The settings button of the panel opens nothing.
void TestPanel::OpenSetting() {}

}  // namespace Game::ConsoleCmds
