/*
 * Keeps the command list and checks each registration before it joins. Insert combines the given
 * names and defaults with the parameter types taken from the operation's signature, and logs and
 * drops the command on a mismatch. Declaring type and operation name together identify an entry,
 * both for lookup and for replacement.
 */
#include "console/CommandCollection.h"

#include "engine/Log.h"
#include "engine/ResetList.h"

namespace Quillmoor::SimpleConsole {
namespace {

// The value in the parameter's own type, or none when it cannot be.
std::optional<ArgValue> DefaultFor(const ParameterInfo& parameter, const ArgValue& value) {
  // The stored alternative must match the parameter type exactly, because the call later reads it
  // with std::get, which throws on any other. The one conversion is int to float: a default of 1
  // for a float parameter becomes 1.0f, while 1.5f for an int parameter is refused.
  switch (parameter.type) {
    case ParamType::Bool:
      if (std::holds_alternative<bool>(value)) return value;
      break;
    case ParamType::Int:
      if (std::holds_alternative<int>(value)) return value;
      break;
    case ParamType::Float:
      if (std::holds_alternative<float>(value)) return value;
      if (std::holds_alternative<int>(value)) return ArgValue(static_cast<float>(std::get<int>(value)));
      break;
    case ParamType::String:
      if (std::holds_alternative<std::string>(value)) return value;
      break;
    case ParamType::Enum:
      // EnumValue carries just a number, so it is checked against the members of this parameter's
      // enumeration.
      if (std::holds_alternative<EnumValue>(value) && parameter.enumType &&
          parameter.enumType->IsDefined(std::get<EnumValue>(value).value))
        return value;
      break;
  }
  return std::nullopt;
}

}  // namespace

CommandCollection& CommandCollection::Shared() {
  static CommandCollection shared;
  return shared;
}

// The game registers its commands again on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { CommandCollection::Shared().Clear(); });

// The returned pointer shares ownership, so the operation outlives a later replacement or Clear.
std::shared_ptr<const MethodInfo> CommandCollection::FindMethod(const std::string& declaringType,
                                                                const std::string& name) const {
  for (const Command& command : commands_)
    if (command.methodInfo->declaringType == declaringType && command.methodInfo->name == name)
      return command.methodInfo;
  return nullptr;
}

void CommandCollection::Insert(CommandAttribute attribute, MethodInfo method, std::vector<Param> params) {
  const std::string where = "[CommandCollection] \"" + attribute.name + "\" (" + method.declaringType + "." +
                            method.name + ")";
  // Names are compulsory: an operation with one parameter registered with an empty list is
  // refused.
  if (params.size() != method.parameters.size()) {
    engine::Log::Error(where + " names " + std::to_string(params.size()) + " parameters but its operation takes " +
                       std::to_string(method.parameters.size()) + "; it is not registered");
    return;
  }
  for (size_t i = 0; i < params.size(); ++i) {
    ParameterInfo& parameter = method.parameters[i];
    parameter.name = params[i].name;
    // Without a default the parameter stays required.
    if (!params[i].defaultValue) continue;
    parameter.defaultValue = DefaultFor(parameter, *params[i].defaultValue);
    if (!parameter.defaultValue) {
      engine::Log::Error(where + ": the default of '" + parameter.name + "' is not of its type; it is not registered");
      // Leaves before the list is touched, so an earlier entry for the same operation survives.
      return;
    }
  }
  auto shared = std::make_shared<const MethodInfo>(std::move(method));
  // A repeat takes over the old entry's position and may bring new words; comparisons read shared
  // because method has been moved from.
  for (Command& command : commands_)
    if (command.methodInfo->declaringType == shared->declaringType && command.methodInfo->name == shared->name) {
      command = Command(std::move(attribute.name), std::move(shared));
      return;
    }
  commands_.emplace_back(std::move(attribute.name), std::move(shared));
}

}  // namespace Quillmoor::SimpleConsole
