// Everything the cards subsystem registers at start-up: its classes, the card
// and indicator templates. One call, so the start-up lists subsystems, not parts.
#pragma once

namespace Game::Cards {

// After the usages have claimed their class names.
void RegisterSubsystem();

}  // namespace Game::Cards
