// The box of proposals under the console's caret: one line per proposal, in the
// order given. Its first child is part of the box itself and stays; the
// proposal lines follow it.
#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Templates.h"

namespace Quillmoor::SimpleConsole {

class Selector : public engine::Behaviour {
 public:
  // Builds one proposal line; its text element shows the proposal.
  engine::Template linePrefab;

  void DisplaySuggestion(const std::vector<std::string>& suggestions);
  void Clear();
};

}  // namespace Quillmoor::SimpleConsole
