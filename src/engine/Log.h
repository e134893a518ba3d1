// The game's log: three levels, printed to stderr and handed to listeners (the
// developer console echoes warnings and errors). Callers put their class name in
// brackets at the start of a line themselves, as in "[CardFactory] ...".
#pragma once
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log {
 public:
  using Listener = std::function<void(LogLevel, const std::string&)>;

  static void Info(const std::string& message);
  static void Warning(const std::string& message);
  static void Error(const std::string& message);
  static void Write(LogLevel level, const std::string& message);

  // Returns an id for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // Lines below this level are not printed (listeners still get every line).
  static void SetPrintLevel(LogLevel level);
};

}  // namespace engine
