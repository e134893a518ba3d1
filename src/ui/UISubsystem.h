// The interface's one start-up call: the canvas piece templates by path.
#pragma once

namespace Game::UI {

void RegisterSubsystem();

}  // namespace Game::UI
