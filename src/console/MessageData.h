// One line for the console's log: its text, its HTML colour ("#FF0000") and
// whether the time of day is put before it.
#pragma once
#include <string>

namespace Quillmoor::SimpleConsole {

struct MessageData {
  std::string message;
  std::string color;
  bool shouldShowDateTime = false;
};

}  // namespace Quillmoor::SimpleConsole
