#include "console/CommandMachine.h"

#include "console/CommandCollection.h"
#include "console/CommandWords.h"

namespace Quillmoor::SimpleConsole {

CommandMachine::CommandMachine(const std::vector<Command>& commands) {
  for (const Command& command : commands) {
    const std::vector<std::string> words = SplitAtBlanks(command.GetName());
    for (int i = 0; i < static_cast<int>(words.size()); ++i)
      commandAdviseTree.Build(words, i, command.GetMethod(), 0);
  }
}

CommandMachine& CommandMachine::Instance() {
  static CommandMachine machine(AttributeFinder::CollectCommands());
  return machine;
}

}  // namespace Quillmoor::SimpleConsole
