// Everything the events subsystem registers at start-up: the opponent as the
// service through which the first boss clears its line counters, and the run
// as the random events reach it.
#pragma once

namespace Game::Dialog {

void RegisterSubsystem();

}  // namespace Game::Dialog
