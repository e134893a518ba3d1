/*
 * Forwards the interface's start-up to the kit's template registration.
 */
#include "ui/UISubsystem.h"

#include "ui/kit/UIKit.h"

namespace Game::UI {

void RegisterSubsystem() { Kit::RegisterTemplates(); }

}  // namespace Game::UI
