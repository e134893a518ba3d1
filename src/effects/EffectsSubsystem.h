// Everything the effects register at start-up: the grey interface overlay as
// the service the first boss switches, and the shaders of the screen effects.
#pragma once

namespace Game::UI::Effects {

void RegisterSubsystem();

}  // namespace Game::UI::Effects
