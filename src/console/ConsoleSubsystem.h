// The console's one start-up call: the game's commands into the command
// collection, and a console built into every scene once it has loaded.
#pragma once
#include "console/BattleCmds.h"

namespace Game::ConsoleCmds {

void RegisterSubsystem();

}  // namespace Game::ConsoleCmds
