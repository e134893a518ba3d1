// Everything the events subsystem registers at start-up: the opponents' figure
// templates, the tutorial's battle component, which battles name by class, and
// the run as the random events reach it.
#pragma once

namespace Game::Dialog {

void RegisterSubsystem();

}  // namespace Game::Dialog
