// Everything the events subsystem registers at start-up: the opponents' figure
// templates and the tutorial's battle component, which battles name by class.
#pragma once

namespace Game::Dialog {

void RegisterSubsystem();

}  // namespace Game::Dialog
