#include "engine/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
  int id;
  Log::Listener listener;
};

std::vector<Entry>& Listeners() {
  static std::vector<Entry> listeners;
  return listeners;
}

LogLevel& PrintLevel() {
  static LogLevel level = LogLevel::Info;
  return level;
}

int& NextId() {
  static int id = 0;
  return id;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}

}  // namespace

void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, const std::string& message) {
  if (level >= PrintLevel()) std::fprintf(stderr, "%s%s\n", Prefix(level), message.c_str());
  // A copy, so a listener may add or remove listeners while it is called.
  std::vector<Entry> snapshot = Listeners();
  for (auto& entry : snapshot) entry.listener(level, message);
}

int Log::AddListener(Listener listener) {
  int id = ++NextId();
  Listeners().push_back({id, std::move(listener)});
  return id;
}

void Log::RemoveListener(int id) {
  auto& listeners = Listeners();
  for (auto it = listeners.begin(); it != listeners.end(); ++it) {
    if (it->id == id) {
      listeners.erase(it);
      return;
    }
  }
}

void Log::SetPrintLevel(LogLevel level) { PrintLevel() = level; }

}  // namespace engine
