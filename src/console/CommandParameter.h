// What the console knows of an operation marked as a command, in place of
// reflection: its declaring type and name, its parameters (name, type and
// optional default, in declaration order) and a way to call it with parsed
// values. Enumeration parameters carry their member names in the order the
// console lists them: ascending values, negative values last.
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "framework/config/EnumNames.h"

namespace Quillmoor::SimpleConsole {

enum class ParamType { Bool, Int, Float, String, Enum };

// A parsed enumeration argument: the member's number.
struct EnumValue {
  long long value = 0;
  bool operator==(const EnumValue&) const = default;
};

using ArgValue = std::variant<bool, int, float, std::string, EnumValue>;

struct EnumType {
  // Member names with their numbers, ascending by value with negative values last.
  std::vector<std::pair<std::string, long long>> members;

  bool IsDefined(long long value) const {
    return std::any_of(members.begin(), members.end(), [&](const auto& m) { return m.second == value; });
  }

  // One shared description per enumeration.
  template <NamedEnum E>
  static std::shared_ptr<const EnumType> Of() {
    static const std::shared_ptr<const EnumType> shared = Describe<E>();
    return shared;
  }

 private:
  template <NamedEnum E>
  static std::shared_ptr<const EnumType> Describe() {
    using U = std::underlying_type_t<E>;
    auto type = std::make_shared<EnumType>();
    for (const auto& [value, memberName] : EnumNames<E>::Table().Entries())
      type->members.emplace_back(memberName, static_cast<long long>(static_cast<U>(value)));
    // The unsigned order of the underlying numbers puts negative values last.
    using Unsigned = std::make_unsigned_t<U>;
    std::stable_sort(type->members.begin(), type->members.end(), [](const auto& a, const auto& b) {
      return static_cast<Unsigned>(static_cast<U>(a.second)) < static_cast<Unsigned>(static_cast<U>(b.second));
    });
    return type;
  }
};

struct ParameterInfo {
  std::string name;
  ParamType type = ParamType::String;
  std::shared_ptr<const EnumType> enumType;  // for ParamType::Enum
  std::optional<ArgValue> defaultValue;

  bool HasDefaultValue() const { return defaultValue.has_value(); }
};

struct MethodInfo {
  std::string declaringType;  // "BattleCmds"; empty for none
  std::string name;           // "OpenEventById"
  std::vector<ParameterInfo> parameters;
  // Called with one value per parameter, each of the parameter's type.
  std::function<void(const std::vector<ArgValue>&)> invoke;
};

}  // namespace Quillmoor::SimpleConsole
