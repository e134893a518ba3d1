#include "console/CommandMachine.h"

#include "console/CommandCollection.h"
#include "console/CommandWords.h"
#include "engine/ResetList.h"

namespace Quillmoor::SimpleConsole {
namespace {

struct SharedMachine {
  CommandMachine machine{{}};
  bool built = false;
};

SharedMachine& Shared() {
  static SharedMachine shared;
  return shared;
}

}  // namespace

CommandMachine::CommandMachine(const std::vector<Command>& commands) {
  for (const Command& command : commands) {
    const std::vector<std::string> words = SplitAtBlanks(command.GetName());
    for (int i = 0; i < static_cast<int>(words.size()); ++i)
      commandAdviseTree.Build(words, i, command.GetMethod(), 0);
  }
}

CommandMachine& CommandMachine::Instance() {
  // Rebuilt in place, so whoever holds the shared machine (the shared executer)
  // keeps holding it across a fresh start.
  SharedMachine& shared = Shared();
  if (!shared.built) {
    shared.machine = CommandMachine(AttributeFinder::CollectCommands());
    shared.built = true;
  }
  return shared.machine;
}

// Built from the collection, which a fresh start empties.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder, [] {
  Shared().machine = CommandMachine({});
  Shared().built = false;
});

}  // namespace Quillmoor::SimpleConsole
