// The table of the game's console commands: each row gives the words, the
// holder class and operation, and the parameter names with their defaults. A
// new command is one static operation in its holder class and one row here.
#pragma once
#include "console/BattleCmds.h"

namespace Quillmoor::SimpleConsole {
class CommandCollection;
}

namespace Game::ConsoleCmds {

void RegisterGameCommands(Quillmoor::SimpleConsole::CommandCollection& commands);

}  // namespace Game::ConsoleCmds
