// Holds the word tree of every console command. The shared machine is built from
// the game's command collection when first used and then kept until a fresh
// start; a machine over another list of commands serves tests and tools.
#pragma once
#include <vector>

#include "console/AdviseTree.h"
#include "console/Command.h"

namespace Quillmoor::SimpleConsole {

class CommandMachine {
 public:
  explicit CommandMachine(const std::vector<Command>& commands);
  static CommandMachine& Instance();

  AdviseTree commandAdviseTree;
};

}  // namespace Quillmoor::SimpleConsole
