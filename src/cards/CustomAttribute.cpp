/*
 * Keeps named text values in authored order and finds them by a linear search that stops at the
 * first match. Both ModifyAttribute forms go through that search, so they change the same entry a
 * lookup would return. Read builds the list from an asset and reports problems as it goes instead
 * of giving up, so a bad entry does not stop the ones after it.
 */
#include "cards/CustomAttribute.h"

#include <charconv>
#include <set>

#include "engine/Resources.h"

namespace Game::Cards {

const CardAttribute* CustomAttribute::GetCardAttribute(const std::string& attributeName) const {
  for (const auto& attribute : cardAttributes)
    if (attribute.attributeName == attributeName) return &attribute;
  return nullptr;
}

// The pointer leads into the vector, so appending an attribute may leave it dangling.
CardAttribute* CustomAttribute::GetCardAttribute(const std::string& attributeName) {
  for (auto& attribute : cardAttributes)
    if (attribute.attributeName == attributeName) return &attribute;
  return nullptr;
}

bool CustomAttribute::HasAttribute(const std::string& attributeName) const {
  return GetCardAttribute(attributeName) != nullptr;
}

void CustomAttribute::ModifyAttribute(const std::string& attributeName, const std::string& valueString) {
  if (CardAttribute* attribute = GetCardAttribute(attributeName)) attribute->attributeValue = valueString;
}

void CustomAttribute::ModifyAttribute(const CardAttribute& attribute) {
  if (CardAttribute* existing = GetCardAttribute(attribute.attributeName)) {
    existing->attributeValue = attribute.attributeValue;
    existing->objectAttributeValue = attribute.objectAttributeValue;
    return;
  }
  cardAttributes.push_back(attribute);
}

std::string CustomAttribute::ToAttributeText(int value) { return std::to_string(value); }

std::string CustomAttribute::ToAttributeText(float value) {
  // Shortest text that reads back to the same float, with "." whatever the locale.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminator, so end gives the length; 0.1f becomes "0.1", where
  // std::to_string would give "0.100000".
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

CustomAttribute CustomAttribute::Read(Quillmoor::AssetReader& reader) {
  CustomAttribute list;
  list.assetPath = reader.Path();
  if (!reader.IsObject()) return list;
  if (const auto* entries = reader.Take("cardAttributes")) {
    if (!entries->is_array()) {
      reader.ReportError("cardAttributes", "expected an array of attributes");
    } else {
      std::set<std::string> names;
      for (std::size_t i = 0; i < entries->size(); ++i) {
        const std::string key = "cardAttributes[" + std::to_string(i) + "]";
        Quillmoor::AssetReader entry = reader.Child(key, (*entries)[i]);
        // Drops this entry alone; the others keep their authored index in reports, so the third is
        // cardAttributes[2] even if the second was dropped.
        if (!entry.IsObject()) continue;
        CardAttribute attribute;
        entry.Read("IsObject", attribute.IsObject);
        if (entry.Require("attributeName")) entry.Read("attributeName", attribute.attributeName);
        entry.Read("attributeValue", attribute.attributeValue);
        entry.Read("objectAttributeValue", attribute.objectAttributeValue);
        entry.ReportUnknownKeys();
        // An empty reference is allowed; a missing asset is reported, yet the attribute stays in
        // the list.
        if (!attribute.objectAttributeValue.empty() && !engine::Resources::Exists(attribute.objectAttributeValue))
          entry.ReportError("objectAttributeValue", "no asset \"" + attribute.objectAttributeValue + "\"");
        // Lookups take the first of a name, so a second one would never be read.
        if (!names.insert(attribute.attributeName).second)
          reader.ReportWarning(key, "repeats the attribute name \"" + attribute.attributeName + "\"");
        // Moved only now, because the checks above still read its name and reference.
        list.cardAttributes.push_back(std::move(attribute));
      }
    }
  }
  reader.ReportUnknownKeys();
  return list;
}

}  // namespace Game::Cards
