// Everything the events subsystem registers at start-up: the opponent as the
// service through which the first boss clears its line counters.
#pragma once

namespace Game::Dialog {

void RegisterSubsystem();

}  // namespace Game::Dialog
