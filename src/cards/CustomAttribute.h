// The ordered list of named values an asset carries (skills, usages, event
// effects). Code reads them by name and type, and skills write values back into
// their card's own copy of the list; the first attribute of a name wins.
#pragma once
#include <string>
#include <vector>

#include "cards/CardAttribute.h"
#include "framework/config/AssetReader.h"

namespace Game::Cards {

class CustomAttribute {
 public:
  std::vector<CardAttribute> cardAttributes;
  // The asset the list was authored in, named in reports; not part of the asset.
  std::string assetPath;

  const CardAttribute* GetCardAttribute(const std::string& attributeName) const;
  CardAttribute* GetCardAttribute(const std::string& attributeName);
  bool HasAttribute(const std::string& attributeName) const;

  // Logs "Attribute <name> not found" and gives T's default when there is none.
  template <class T>
  T GetAttributeValue(const std::string& attributeName) const {
    if (const CardAttribute* attribute = GetCardAttribute(attributeName)) return attribute->GetValue<T>(assetPath);
    engine::Log::Error("Attribute " + attributeName + " not found");
    return T{};
  }

  // False and T's default, without a log, when there is none.
  template <class T>
  bool TryGetAttributeValue(const std::string& attributeName, T& value) const {
    if (const CardAttribute* attribute = GetCardAttribute(attributeName)) {
      value = attribute->GetValue<T>(assetPath);
      return true;
    }
    value = T{};
    return false;
  }

  // Sets the text of the first attribute of the name; nothing when there is none.
  void ModifyAttribute(const std::string& attributeName, const std::string& valueString);
  // Copies text and reference into the attribute of the same name (its IsObject
  // stays), or appends the attribute when the name is new.
  void ModifyAttribute(const CardAttribute& attribute);

  // Text forms for write-back, readable again by GetValue on any machine.
  static std::string ToAttributeText(int value);
  static std::string ToAttributeText(float value);
  static std::string ToAttributeText(const std::string& value) { return value; }

  // The list authored as {"cardAttributes": [{"attributeName": ..., "attributeValue": ...}, ...]}.
  static CustomAttribute Read(Quillmoor::AssetReader& reader);
};

}  // namespace Game::Cards
