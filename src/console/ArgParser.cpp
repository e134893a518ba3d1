/*
 * Turns the typed words of a command into typed values, matching words to parameters by position.
 * ParseArgs hands each non-empty word to Convert, which chooses a conversion by parameter type and
 * returns either a value or a failure. The first failure is worded by GetUserFriendlyError and
 * ends the parse. Numbers of enumeration members go through the same integer reader as Int
 * parameters, so signs, outer white space and overflow are treated alike there.
 */
#include "console/ArgParser.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <variant>

namespace Quillmoor::SimpleConsole {
namespace {

using Converted = std::variant<ArgValue, ConversionFailure>;

std::string_view TrimWhite(std::string_view text) {
  // A fixed set of characters, so the result does not depend on the locale as isspace would.
  const auto white = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  while (!text.empty() && white(text.front())) text.remove_prefix(1);
  while (!text.empty() && white(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

ConversionFailure FormatFailure() { return {ConversionFailure::Kind::Format, "Input string was not in a correct format."}; }

// An optional sign and decimal digits; none for anything else, the sign's
// infinity beyond what fits a long long.
std::optional<long long> ParseInteger(std::string_view text, bool& overflow) {
  overflow = false;
  text = TrimWhite(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  unsigned long long magnitude = 0;
  for (char c : text) {
    // The scan goes on after an overflow so that a later stray character still makes it a format
    // failure: twenty nines followed by "x" give none, not overflow.
    if (c < '0' || c > '9') return std::nullopt;
    // The bound leaves room for any next digit: at or below it, magnitude * 10 + 9 still fits, so
    // the unsigned arithmetic cannot wrap.
    if (magnitude > (std::numeric_limits<unsigned long long>::max() - 9) / 10) overflow = true;
    else magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
  }
  constexpr auto limit = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
  // The negative range reaches one further than the positive: 9223372036854775808 fits with a
  // minus sign and overflows without.
  if (overflow || magnitude > limit + (negative ? 1 : 0)) {
    overflow = true;
    return negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
  }
  // Negating while unsigned avoids signed overflow for the lowest value, whose magnitude has no
  // positive long long.
  return negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
}

Converted ToInt(std::string_view word) {
  bool overflow = false;
  auto number = ParseInteger(word, overflow);
  if (!number) return FormatFailure();
  // Catches both numbers too long for ParseInteger and those that fit a long long but not an int,
  // such as 2147483648.
  if (overflow || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
    return ConversionFailure{ConversionFailure::Kind::Overflow, "Value was either too large or too small for an Int32."};
  return ArgValue(static_cast<int>(*number));
}

Converted ToFloat(std::string_view word) {
  std::string_view text = TrimWhite(word);
  std::string_view digits = text;
  // from_chars does not accept a leading plus, so one is taken off here; a second one, as in
  // "++5", is refused below.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.front() == '+') return FormatFailure();
  double value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text must be used up, so "1.5x" fails. Text with no number at all also ends here,
  // because from_chars then stops at the start.
  if (end != digits.data() + digits.size()) return FormatFailure();
  // Too large a number is an infinity and too small a one zero, not a failure.
  if (ec == std::errc::result_out_of_range) value = std::strtod(std::string(digits).c_str(), nullptr);
  else if (ec != std::errc()) return FormatFailure();
  return ArgValue(static_cast<float>(value));
}

Converted Convert(const std::string& word, const ParameterInfo& param) {
  switch (param.type) {
    case ParamType::Bool:
      if (auto value = ArgParser::ParseBool(word)) return ArgValue(*value);
      return FormatFailure();
    case ParamType::Int: return ToInt(word);
    case ParamType::Float: return ToFloat(word);
    // Strings are taken as typed, outer white space included.
    case ParamType::String: return ArgValue(word);
    case ParamType::Enum:
      if (!param.enumType) return ConversionFailure{ConversionFailure::Kind::Argument, "no enumeration"};
      if (auto value = ArgParser::ParseEnum(*param.enumType, word)) return ArgValue(EnumValue{*value});
      return ConversionFailure{ConversionFailure::Kind::Format, ArgParser::EnumChoices(*param.enumType)};
  }
  return FormatFailure();
}

}  // namespace

ParseResult ArgParser::ParseArgs(const std::vector<std::string>& argStrings,
                                 const std::vector<ParameterInfo>& parameters) {
  ParseResult result;
  for (size_t i = 0; i < parameters.size(); ++i) {
    const ParameterInfo& param = parameters[i];
    // An empty word counts as left out: it takes the default, or is reported as missing when there
    // is none.
    if (i < argStrings.size() && !argStrings[i].empty()) {
      Converted converted = Convert(argStrings[i], param);
      if (auto* failure = std::get_if<ConversionFailure>(&converted)) {
        // Parsing stops at the first bad word; the values converted before it stay in the result,
        // so callers must look at success before using them.
        result.error = "参数 '" + param.name + "' 错误: " + GetUserFriendlyError(*failure, param);
        return result;
      }
      result.values.push_back(std::get<ArgValue>(std::move(converted)));
    } else if (param.HasDefaultValue()) {
      result.values.push_back(*param.defaultValue);
    } else {
      result.error = "错误：缺少必要参数 '" + param.name + "'";
      return result;
    }
  }
  result.success = true;
  return result;
}

std::optional<bool> ArgParser::ParseBool(std::string_view value) {
  // The words match in any case, but of the numbers only 1 and 0 count; "2" gives none.
  if (EqualsIgnoringCase(value, "true") || value == "1") return true;
  if (EqualsIgnoringCase(value, "false") || value == "0") return false;
  return std::nullopt;
}

std::optional<long long> ArgParser::ParseEnum(const EnumType& enumType, std::string_view value) {
  value = TrimWhite(value);
  if (value.empty()) return std::nullopt;
  const char first = value.front();
  // A leading digit or sign settles that this is a number, and names are then not tried. With
  // members 0 and 1, "+1" gives 1 and "7" gives none.
  if ((first >= '0' && first <= '9') || first == '+' || first == '-') {
    // A number counts only when it is the number of a member.
    bool overflow = false;
    auto number = ParseInteger(value, overflow);
    if (!number || overflow || !enumType.IsDefined(*number)) return std::nullopt;
    return number;
  }
  // Members are tried in their listed order, so the first wins where names differ only by case.
  for (const auto& [name, number] : enumType.members)
    if (EqualsIgnoringCase(name, value)) return number;
  return std::nullopt;
}

// Members A and B give "必须是 A, B 之一".
std::string ArgParser::EnumChoices(const EnumType& enumType) {
  std::string text = "必须是 ";
  for (size_t i = 0; i < enumType.members.size(); ++i) {
    if (i > 0) text += ", ";
    text += enumType.members[i].first;
  }
  return text + " 之一";
}

const char* ArgParser::ShortTypeName(ParamType type) {
  switch (type) {
    case ParamType::Bool: return "Boolean";
    case ParamType::Int: return "Int32";
    case ParamType::Float: return "Single";
    case ParamType::String: return "String";
    case ParamType::Enum: break;
  }
  return "Enum";
}

std::string ArgParser::GetUserFriendlyError(const ConversionFailure& failure, const ParameterInfo& param) {
  // Overflow comes first because its message says more than the type name would: the word was a
  // number, only out of range.
  if (failure.kind == ConversionFailure::Kind::Overflow) return failure.message;
  // An enumeration without its description has no names to list and falls through to the general
  // text with "Enum".
  if (param.type == ParamType::Enum && param.enumType) return EnumChoices(*param.enumType);
  return std::string("需要 ") + ShortTypeName(param.type) + " 类型";
}

}  // namespace Quillmoor::SimpleConsole
