// The last ten lines submitted to the console, for recall with the arrow keys.
// A line equal to the one before it is kept once; blank lines are not kept.
#pragma once
#include <string>
#include <vector>

namespace Quillmoor::SimpleConsole {

class CommmandHistory {
 public:
  std::vector<std::string> historys;  // oldest first
  int maxHistoryCount = 10;
  // The recall position; the number of lines when nothing is recalled.
  int currentPointer = 0;

  void Add(const std::string& cmd);
  // The line before the recalled one, stopping at the oldest; empty with no lines.
  std::string MoveUp();
  // The line after the recalled one; empty past the newest.
  std::string MoveDown();
  void Reset() { currentPointer = static_cast<int>(historys.size()); }
};

}  // namespace Quillmoor::SimpleConsole
