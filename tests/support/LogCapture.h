// Collects log lines while alive, for tests that check what was logged.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace testsupport {

// Registers a listener with the engine log when built and removes it when destroyed, so it holds
// the lines logged in between, in order and each with its level. The queries read that list until
// Clear empties it.
class LogCapture {
 public:
  LogCapture() {
    id_ = engine::Log::AddListener([this](engine::LogLevel level, const std::string& line) {
      lines_.emplace_back(level, line);
    });
  }
  ~LogCapture() { engine::Log::RemoveListener(id_); }
  // The listener holds this object's address, so a copy would collect nothing itself and its
  // destructor would remove the same id again.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::pair<engine::LogLevel, std::string>>& Lines() const { return lines_; }
  bool Contains(const std::string& text) const {
    for (auto& [level, line] : lines_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  int Count(engine::LogLevel level) const {
    int n = 0;
    for (auto& entry : lines_) n += entry.first == level ? 1 : 0;
    return n;
  }
  void Clear() { lines_.clear(); }

 private:
  int id_ = 0;
  std::vector<std::pair<engine::LogLevel, std::string>> lines_;
};

}  // namespace testsupport
