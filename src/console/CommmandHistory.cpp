/*
 * Moves one recall position over the stored lines; the position equal to their number stands for
 * the empty line below the newest.
 */
#include "console/CommmandHistory.h"

#include <algorithm>

namespace Quillmoor::SimpleConsole {

void CommmandHistory::Add(const std::string& cmd) {
  if (cmd.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return;
  if (historys.empty() || historys.back() != cmd) historys.push_back(cmd);
  while (static_cast<int>(historys.size()) > maxHistoryCount) historys.erase(historys.begin());
  Reset();
}

std::string CommmandHistory::MoveUp() {
  if (historys.empty()) return "";
  // With three lines the position starts at 3, so repeated presses give 2, 1, 0 and then stay at
  // 0.
  currentPointer = std::clamp(currentPointer - 1, 0, static_cast<int>(historys.size()) - 1);
  return historys[currentPointer];
}

std::string CommmandHistory::MoveDown() {
  if (historys.empty()) return "";
  const int count = static_cast<int>(historys.size());
  currentPointer = std::clamp(currentPointer + 1, 0, count);
  return currentPointer == count ? "" : historys[currentPointer];
}

}  // namespace Quillmoor::SimpleConsole
