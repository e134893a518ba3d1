// Runs a typed line: walks the word tree to the command the first words name,
// parses the remaining words into its parameters and calls it. Every problem
// comes back as failure with a text for the console to show in red: a line that
// names no command, a missing or malformed argument, and a failure raised by the
// command itself, which never escapes to the caller.
#pragma once
#include <string>

#include "console/CommandMachine.h"

namespace Quillmoor::SimpleConsole {

struct CommandResult {
  bool success = false;
  std::string message;  // empty on success
};

class CommandExecuter {
 public:
  explicit CommandExecuter(CommandMachine& machine) : commandMachine(machine) {}
  // Over the shared machine, made on first use.
  static CommandExecuter& Instance();

  CommandResult Execute(const std::string& input);

  CommandMachine& commandMachine;
};

}  // namespace Quillmoor::SimpleConsole
