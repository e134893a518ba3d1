// The game's battle commands of the developer console.
#pragma once

namespace Game::ConsoleCmds {

class BattleCmds {
 public:
  // Registers the hints of the event-id argument of the console's event command;
  // nothing while the console has no such command.
  static void RegisterEventConsoleHints() {}
};

}  // namespace Game::ConsoleCmds
