// One named tuning value of a skill, usage or event asset. Values are kept as
// text (or as a reference to another asset) and read by the type the code asks
// for, so the same list serves numbers, names of enumeration values and assets.
// Text is parsed without regard to the machine's locale: "0.5" is one half
// everywhere, and a value that does not parse is reported, never thrown.
#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/Log.h"
#include "framework/config/EnumNames.h"

namespace Game::Cards {

// Defined for each asset type X that attributes may reference:
// `static std::shared_ptr<const X> Find(const std::string& resourcePath);`
template <class X>
struct AttributeAsset;

template <class T>
struct IsAttributeAssetPointer : std::false_type {};
template <class X>
  requires requires(const std::string& path) { AttributeAsset<X>::Find(path); }
struct IsAttributeAssetPointer<std::shared_ptr<const X>> : std::true_type {
  using Asset = X;
};

class CardAttribute {
 public:
  bool IsObject = false;
  std::string attributeName;
  std::string attributeValue;
  // Resource path of the referenced asset ("CardConfig/PeaShooter"); empty for none.
  std::string objectAttributeValue;

  // The value as T: int, float, std::string, an enumeration with a name table, or
  // a pointer to a referenceable asset. A value that does not parse logs an error
  // naming `where` (the asset) and the attribute, and gives T's default.
  template <class T>
  T GetValue(const std::string& where = "") const {
    if constexpr (std::is_same_v<T, int>) {
      if (auto value = ParseInt(attributeValue)) return *value;
      ReportUnparsable(where, attributeValue, "an integer");
      return 0;
    } else if constexpr (std::is_same_v<T, float>) {
      if (auto value = ParseFloat(attributeValue)) return *value;
      ReportUnparsable(where, attributeValue, "a number");
      return 0.0f;
    } else if constexpr (std::is_same_v<T, std::string>) {
      return attributeValue;
    } else if constexpr (IsAttributeAssetPointer<T>::value) {
      using X = typename IsAttributeAssetPointer<T>::Asset;
      if (objectAttributeValue.empty()) return nullptr;
      auto asset = AttributeAsset<X>::Find(objectAttributeValue);
      if (!asset) ReportUnparsable(where, objectAttributeValue, "a reference to a " + TypeName<X>());
      return asset;
    } else if constexpr (Quillmoor::NamedEnum<T>) {
      if (auto value = Quillmoor::ParseEnum<T>(attributeValue)) return *value;
      ReportUnparsable(where, attributeValue, "a value of " + TypeName<T>());
      return T{};
    } else {
      engine::Log::Error("Unsupported type: " + TypeName<T>());
      return T{};
    }
  }

  // Integers: optional blanks around an optional sign and decimal digits, 32-bit.
  static std::optional<int> ParseInt(std::string_view text);
  // Floats: optional blanks, sign, digits with a "." decimal mark, exponent; finite only.
  static std::optional<float> ParseFloat(std::string_view text);

  template <class T>
  static std::string TypeName() {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(T).name();
    std::free(demangled);
    return name;
  }

 private:
  void ReportUnparsable(const std::string& where, const std::string& shown, const std::string& expected) const;
};

}  // namespace Game::Cards
