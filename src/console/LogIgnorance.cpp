/*
 * Reads the rules for ignoring log lines, each a log type and a prefix, from an asset. It also
 * gives the log types their names and maps the engine's levels to them.
 */
#include "console/LogIgnorance.h"

#include "framework/config/AssetReader.h"

using Quillmoor::SimpleConsole::LogType;

const Quillmoor::EnumNameTable<LogType>& Quillmoor::EnumNames<LogType>::Table() {
  static const EnumNameTable<LogType> table{{LogType::Error, "Error"},
                                            {LogType::Assert, "Assert"},
                                            {LogType::Warning, "Warning"},
                                            {LogType::Log, "Log"},
                                            {LogType::Exception, "Exception"}};
  return table;
}

namespace Quillmoor::SimpleConsole {

// The engine's three levels reach only Error, Warning and Log; Assert and Exception never come
// from here. Info leaves the switch and ends at the final return.
LogType LogTypeOf(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Error: return LogType::Error;
    case engine::LogLevel::Warning: return LogType::Warning;
    case engine::LogLevel::Info: break;
  }
  return LogType::Log;
}

std::vector<LogIgnorance> LogIgnorance::LoadRules(const std::string& resourcePath) {
  std::vector<LogIgnorance> rules;
  auto asset = LoadAssetFile("LogIgnorance", resourcePath, true);
  // No asset means an empty rule list, not a failure.
  if (!asset) return rules;
  AssetReader reader("LogIgnorance", asset->path, asset->json);
  if (!reader.IsObject()) return rules;
  reader.ForEachObject("logIgnoreRules", [&](AssetReader& entry) {
    LogIgnorance rule;
    // The type is read only if its key is present.
    const bool typed = entry.Require("logType") && entry.ReadEnum("logType", rule.logType);
    entry.Read("startWithStr", rule.startWithStr);
    if (rule.startWithStr.empty()) entry.ReportWarning("startWithStr", "an empty prefix matches nothing");
    // A rule lacking a readable type or a prefix is dropped alone; the other entries still load.
    if (typed && !rule.startWithStr.empty()) rules.push_back(std::move(rule));
  });
  reader.ReportUnknownKeys();
  return rules;
}

}  // namespace Quillmoor::SimpleConsole
