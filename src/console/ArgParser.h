// Turns the argument words of a typed line into an operation's parameter values,
// with the console's Chinese error texts: a missing required value, or a word
// that is not of the parameter's type (naming the type, or every member of an
// enumeration). Conversions follow the usual text forms: bools as true/false/1/0
// in any case, integers as an optional sign and decimal digits, enumerations by
// member name in any case or by the number of a defined member.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/CommandParameter.h"

namespace Quillmoor::SimpleConsole {

// Why a word did not convert.
struct ConversionFailure {
  enum class Kind { Format, Argument, Overflow };
  Kind kind = Kind::Format;
  std::string message;  // the failure's own text
};

struct ParseResult {
  bool success = false;
  std::string error;
  std::vector<ArgValue> values;
};

class ArgParser {
 public:
  static ParseResult ParseArgs(const std::vector<std::string>& argStrings, const std::vector<ParameterInfo>& parameters);
  static std::optional<bool> ParseBool(std::string_view value);
  // The member's number; none when the text names no defined member.
  static std::optional<long long> ParseEnum(const EnumType& enumType, std::string_view value);
  static std::string GetUserFriendlyError(const ConversionFailure& failure, const ParameterInfo& param);
  // "必须是 " + the member names joined by ", " + " 之一".
  static std::string EnumChoices(const EnumType& enumType);
  // "Int32", "Single", "Boolean", "String", as the error texts name the types.
  static const char* ShortTypeName(ParamType type);
};

}  // namespace Quillmoor::SimpleConsole
