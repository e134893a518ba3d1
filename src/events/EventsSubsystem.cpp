#include "events/EventsSubsystem.h"

#include "events/dialogue/OpponentAI.h"

namespace Game::Dialog {

void RegisterSubsystem() { OpponentAI::RegisterService(); }

}  // namespace Game::Dialog
