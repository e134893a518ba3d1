// Proposals for the word being typed into the console: command words while the
// line is still on a command's path, then values for the parameter at the caret
// (a hint provider's list, or what the parameter's type allows), ranked by
// similarity to that word. Tab replaces the word by the best proposal.
#pragma once
#include <string>
#include <vector>

#include "console/AdviseNode.h"
#include "console/CommandMachine.h"

namespace Quillmoor::SimpleConsole {

struct Suggestions {
  std::vector<std::string> list;
  // False when the line has left the word tree or typed past the last parameter.
  bool valid = false;
};

class InputAdviser {
 public:
  InputAdviser(CommandMachine& machine, AdviseNode::CompareFunc compare)
      : commandMachine(machine), compareFunc(compare) {}

  Suggestions GetSuggestions(const std::string& input, int maxCount) const;
  // The line with its last word replaced by the best proposal (erased when there
  // is none); the line itself when there is nothing to propose there.
  std::string GetBestComplement(const std::string& input) const;

  CommandMachine& commandMachine;
  AdviseNode::CompareFunc compareFunc;
};

}  // namespace Quillmoor::SimpleConsole
