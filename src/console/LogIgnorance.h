// Rules that keep log messages out of the console's echo: a rule matches a
// message of its log type whose text begins with its prefix. The game's rules
// are authored in the asset "Console/LogIgnoreRules" (a list under
// "logIgnoreRules" of {"logType", "startWithStr"}); without it none apply.
#pragma once
#include <string>
#include <vector>

#include "engine/Log.h"
#include "framework/config/EnumNames.h"

namespace Quillmoor::SimpleConsole {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The type of the engine's log level: errors, warnings and information lines.
LogType LogTypeOf(engine::LogLevel level);

struct LogIgnorance {
  static constexpr const char* AssetPath = "Console/LogIgnoreRules";

  LogType logType = LogType::Log;
  std::string startWithStr;

  // An empty prefix or an empty message never matches.
  bool Matches(LogType type, const std::string& message) const {
    return type == logType && !startWithStr.empty() && !message.empty() && message.rfind(startWithStr, 0) == 0;
  }

  // The authored rules; what is wrong in them is reported and left out.
  static std::vector<LogIgnorance> LoadRules(const std::string& resourcePath = AssetPath);
};

}  // namespace Quillmoor::SimpleConsole

template <>
struct Quillmoor::EnumNames<Quillmoor::SimpleConsole::LogType> {
  static const EnumNameTable<Quillmoor::SimpleConsole::LogType>& Table();
};
