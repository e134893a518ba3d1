/*
 * Stores proposal providers in one map under a text key that Register and GetCandidates build
 * alike. The reset entry empties the map together with the command list.
 */
#include "console/CommandParameterHintRegistry.h"

#include <exception>

#include "engine/ResetList.h"

namespace Quillmoor::SimpleConsole {

std::unordered_map<std::string, CommandParameterHintRegistry::Provider>& CommandParameterHintRegistry::Providers() {
  static std::unordered_map<std::string, Provider> providers;
  return providers;
}

// Registered at start-up, like the commands they serve.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { CommandParameterHintRegistry::Providers().clear(); });

std::string CommandParameterHintRegistry::BuildKey(const MethodInfo& method, int parameterIndex) {
  // Made from names and not from the pointer, so a provider still matches after its operation is
  // registered again as a new object.
  return method.declaringType + "." + method.name + ":" + std::to_string(parameterIndex);
}

void CommandParameterHintRegistry::Register(const MethodInfo* method, int parameterIndex, Provider provider) {
  if (!method || parameterIndex < 0 || !provider) return;
  Providers()[BuildKey(*method, parameterIndex)] = std::move(provider);
}

std::optional<std::vector<std::string>> CommandParameterHintRegistry::GetCandidates(const MethodInfo* method,
                                                                                     int parameterIndex) {
  // No value means that no provider answered; a provider with nothing to propose gives an empty
  // list instead.
  if (!method || parameterIndex < 0) return std::nullopt;
  auto found = Providers().find(BuildKey(*method, parameterIndex));
  if (found == Providers().end()) return std::nullopt;
  try {
    // Runs at each request, and anything it throws is turned into no value.
    return found->second();
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace Quillmoor::SimpleConsole
