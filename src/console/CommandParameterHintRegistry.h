// Providers of proposals for single command parameters (the ids of the Lua
// events for the event command), keyed by the operation and the parameter's
// index. A provider is asked anew at every proposal request, so what it lists
// may change while the game runs; one that fails counts as absent.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "console/CommandParameter.h"

namespace Quillmoor::SimpleConsole {

class CommandParameterHintRegistry {
 public:
  using Provider = std::function<std::vector<std::string>()>;

  static std::unordered_map<std::string, Provider>& Providers();

  // Ignored without an operation, with a negative index or without a provider;
  // replaces an earlier provider of the same parameter.
  static void Register(const MethodInfo* method, int parameterIndex, Provider provider);
  static std::optional<std::vector<std::string>> GetCandidates(const MethodInfo* method, int parameterIndex);
  // "BattleCmds.OpenEventById:0": declaring type, operation name, index.
  static std::string BuildKey(const MethodInfo& method, int parameterIndex);
};

}  // namespace Quillmoor::SimpleConsole
