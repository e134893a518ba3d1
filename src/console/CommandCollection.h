// The registration table that stands in for finding marked operations by
// reflection: each entry gives a command's words, its operation's declaring type
// and name, and the parameter names and defaults; the parameter types come from
// the operation's own signature. Commands are listed in registration order,
// which the game keeps in the order its holder classes are declared.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/Command.h"
#include "console/CommandAttribute.h"
#include "console/CommandParameter.h"

namespace Quillmoor::SimpleConsole {

// A parameter as a registration names it: its name and, for an optional one, its default.
struct Param {
  std::string name;
  std::optional<ArgValue> defaultValue;

  Param(const char* paramName) : name(paramName) {}
  Param(const char* paramName, bool value) : name(paramName), defaultValue(value) {}
  Param(const char* paramName, int value) : name(paramName), defaultValue(value) {}
  Param(const char* paramName, float value) : name(paramName), defaultValue(value) {}
  Param(const char* paramName, const char* value) : name(paramName), defaultValue(std::string(value)) {}
  template <NamedEnum E>
  Param(const char* paramName, E value)
      : name(paramName), defaultValue(EnumValue{static_cast<long long>(static_cast<std::underlying_type_t<E>>(value))}) {}
};

namespace detail {

template <class T>
struct ParamTraits;
template <>
struct ParamTraits<bool> {
  static constexpr ParamType type = ParamType::Bool;
  static bool From(const ArgValue& v) { return std::get<bool>(v); }
};
template <>
struct ParamTraits<int> {
  static constexpr ParamType type = ParamType::Int;
  static int From(const ArgValue& v) { return std::get<int>(v); }
};
template <>
struct ParamTraits<float> {
  static constexpr ParamType type = ParamType::Float;
  static float From(const ArgValue& v) { return std::get<float>(v); }
};
template <>
struct ParamTraits<std::string> {
  static constexpr ParamType type = ParamType::String;
  static std::string From(const ArgValue& v) { return std::get<std::string>(v); }
};
template <NamedEnum E>
struct ParamTraits<E> {
  static constexpr ParamType type = ParamType::Enum;
  static E From(const ArgValue& v) { return static_cast<E>(std::get<EnumValue>(v).value); }
};

template <class T>
ParameterInfo Describe() {
  ParameterInfo info;
  info.type = ParamTraits<T>::type;
  if constexpr (ParamTraits<T>::type == ParamType::Enum) info.enumType = EnumType::Of<T>();
  return info;
}

template <class... Args, std::size_t... I>
void Call(const std::function<void(Args...)>& operation, const std::vector<ArgValue>& values,
          std::index_sequence<I...>) {
  operation(ParamTraits<std::decay_t<Args>>::From(values[I])...);
}

}  // namespace detail

class CommandCollection {
 public:
  // The game's commands.
  static CommandCollection& Shared();

  // Registers a static operation as the command typed with `words`. Registering
  // the same type and operation again replaces the entry in its place.
  template <class... Args>
  void Add(std::string words, std::string declaringType, std::string methodName, void (*operation)(Args...),
           std::vector<Param> params = {}) {
    AddCallable<Args...>(std::move(words), std::move(declaringType), std::move(methodName),
                         std::function<void(Args...)>(operation), std::move(params));
  }
  // As Add, for an operation bound to what it needs at registration.
  template <class... Args>
  void AddCallable(std::string words, std::string declaringType, std::string methodName,
                   std::type_identity_t<std::function<void(Args...)>> operation, std::vector<Param> params = {}) {
    MethodInfo method;
    method.declaringType = std::move(declaringType);
    method.name = std::move(methodName);
    method.parameters = {detail::Describe<std::decay_t<Args>>()...};
    method.invoke = [operation = std::move(operation)](const std::vector<ArgValue>& values) {
      detail::Call<Args...>(operation, values, std::index_sequence_for<Args...>{});
    };
    Insert(CommandAttribute{std::move(words)}, std::move(method), std::move(params));
  }

  const std::vector<Command>& Commands() const { return commands_; }
  // The registered operation of that declaring type and name, or none.
  std::shared_ptr<const MethodInfo> FindMethod(const std::string& declaringType, const std::string& name) const;
  void Clear() { commands_.clear(); }

 private:
  void Insert(CommandAttribute attribute, MethodInfo method, std::vector<Param> params);
  std::vector<Command> commands_;
};

// Finds the marked operations: here, the entries of the game's collection.
struct AttributeFinder {
  static std::vector<Command> CollectCommands() { return CommandCollection::Shared().Commands(); }
};

}  // namespace Quillmoor::SimpleConsole
