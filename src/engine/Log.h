// The game's log: three levels, printed to stderr and handed to listeners (the
// developer console echoes warnings and errors). Callers put their class name in
// brackets at the start of a line themselves, as in "[CardFactory] ...".
// Lines often quote what a player's file holds, so every line is made printable
// before anyone sees it: no raw invalid bytes, no value of megabytes.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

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

  static constexpr std::size_t kMaxLineBytes = 4096;
  // The text as a log line may carry it: bytes that are not UTF-8 and control
  // characters other than line breaks and tabs become \xNN, and text past
  // maxBytes is cut (at a character) with a note of its full size.
  static std::string Printable(std::string_view text, std::size_t maxBytes = kMaxLineBytes);
};

// Whether anything was logged from its making until Stop (or its end): a read
// that reported anything is read again, so that its reports show every time.
class LogWatch {
 public:
  LogWatch() : id_(Log::AddListener([this](LogLevel, const std::string&) { logged_ = true; })) {}
  ~LogWatch() { Stop(); }
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;

  void Stop() {
    if (id_ >= 0) Log::RemoveListener(id_);
    id_ = -1;
  }
  bool Logged() const { return logged_; }

 private:
  bool logged_ = false;
  int id_;
};

}  // namespace engine
