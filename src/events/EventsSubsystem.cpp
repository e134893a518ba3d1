#include "events/EventsSubsystem.h"

#include "events/dialogue/OpponentAI.h"
#include "events/gameevent/RogueEventRun.h"

namespace Game::Dialog {

void RegisterSubsystem() {
  OpponentAI::RegisterService();
  Game::GameEvent::RogueEventRun::RegisterService();
}

}  // namespace Game::Dialog
