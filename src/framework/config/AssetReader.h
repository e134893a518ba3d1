// The one way authored JSON assets are read: each record's loader takes its keys
// by name through this reader, which reports a wrong type, a missing required key
// or an unknown key with the asset's path and the key, and lets the load go on
// with the defaults. Files are parsed keeping the authored member order, since
// authored dictionaries (pool weights, colour tags) are read in that order.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/config/EnumNames.h"

namespace Quillmoor {

struct AssetFile {
  std::string path;  // resource path, "CardConfig/PeaShooter"
  std::string name;  // asset name, "PeaShooter"
  nlohmann::ordered_json json;
};

// The parsed asset, or none after logging "[owner] path: ..." when the file is
// missing (unless quietWhenMissing), is something other than a file (a directory,
// a pipe, a broken link: always reported), is not valid JSON or nests too deep.
std::optional<AssetFile> LoadAssetFile(const std::string& owner, const std::string& resourcePath,
                                       bool quietWhenMissing = false);

// The one report for two assets of one name or key: whichever loads first (in
// sorted path order) stays, and the later one is named with the first.
void ReportRepeatedAsset(const std::string& owner, const std::string& what, const std::string& firstPath,
                         const std::string& laterPath);

class AssetReader {
 public:
  using Json = nlohmann::ordered_json;

  // `owner` is the record's class name, put in brackets before every report;
  // `prefix` places a nested object ("Attribute.cardAttributes[0].").
  AssetReader(std::string owner, std::string path, const Json& object, std::string prefix = "");

  // False, after a report, when the value is not a JSON object; the caller skips the record.
  bool IsObject() const { return object_.is_object(); }
  const std::string& Path() const { return shared_->path; }
  const std::string& Owner() const { return shared_->owner; }

  // The value under the key (marking the key as known), or none when absent.
  const Json* Take(std::string_view key);
  // As Take, reporting a missing key.
  const Json* Require(std::string_view key);

  // Each reads the key when present: true when it was read, false (value kept)
  // when absent or of a wrong type (reported).
  bool Read(std::string_view key, bool& value);
  bool Read(std::string_view key, int& value);
  bool Read(std::string_view key, float& value);
  bool Read(std::string_view key, std::string& value);
  bool Read(std::string_view key, std::vector<std::string>& values);
  bool Read(std::string_view key, std::vector<int>& values);
  // A count that sizes what the game builds (grid rows, columns): a value
  // outside minimum..maximum is reported and the value kept.
  bool ReadCount(std::string_view key, int& value, int minimum, int maximum);
  // Visits each object of the list under the key with its own reader (reports
  // name "key[i]."), then reports that object's unknown keys; entries that are
  // not objects are reported and skipped. False when the key is absent or not a list.
  bool ForEachObject(std::string_view key, const std::function<void(AssetReader&)>& visit);

  template <NamedEnum E>
  bool ReadEnum(std::string_view key, E& value) {
    const Json* json = Take(key);
    return json && ConvertEnum(key, *json, value);
  }
  template <NamedEnum E>
  bool ReadEnumList(std::string_view key, std::vector<E>& values) {
    const Json* json = Take(key);
    if (!json) return false;
    if (!json->is_array()) return WrongType(key, "an array", *json);
    values.clear();
    for (std::size_t i = 0; i < json->size(); ++i) {
      E item{};
      if (ConvertEnum(std::string(key) + "[" + std::to_string(i) + "]", (*json)[i], item)) values.push_back(item);
    }
    return true;
  }
  // A value that names one of E's values, by name or by its number.
  template <NamedEnum E>
  bool ConvertEnum(std::string_view key, const Json& json, E& value) const {
    std::optional<E> parsed;
    if (json.is_string()) {
      parsed = ParseEnum<E>(json.get_ref<const std::string&>());
    } else if (json.is_number_integer()) {
      int number = 0;
      if (!ConvertInt(key, json, "a name", number)) return false;
      parsed = static_cast<E>(number);
    } else {
      return WrongType(key, "a name", json);
    }
    // Assets are authored by hand: a number or name outside the table is a typo.
    if (!parsed || !EnumNames<E>::Table().IsDefined(*parsed)) {
      ReportError(key, "\"" + Text(json) + "\" is not a value of this enumeration");
      return false;
    }
    value = *parsed;
    return true;
  }

  // A nested object under the key; its reports name "key." before its own keys.
  AssetReader Child(std::string_view key, const Json& object) const;

  void ReportError(std::string_view key, const std::string& message) const;
  void ReportWarning(std::string_view key, const std::string& message) const;
  // Reports every key of the object that no Take asked for. Call after reading.
  void ReportUnknownKeys() const;
  bool HadErrors() const { return shared_->errors > 0; }

 private:
  // What a record's reader and the readers of its nested objects share: the
  // names every report starts with, and the count of errors, so that the
  // record sees its nested objects' errors.
  struct Shared {
    std::string owner;
    std::string path;
    int errors = 0;
  };
  AssetReader(std::shared_ptr<Shared> shared, const Json& object, std::string prefix);
  void ReportNotAnObject() const;
  // Keys are told by their place in the object: an object holds each key once.
  void MarkKnown(std::size_t member);
  bool IsKnown(std::size_t member) const;

  bool WrongType(std::string_view key, const char* expected, const Json& json) const;
  // An integer of the JSON value within 32 bits; false (reported) otherwise.
  bool ConvertInt(std::string_view key, const Json& json, const char* expected, int& value) const;
  static std::string Text(const Json& json);
  std::string Where(std::string_view key) const;

  std::shared_ptr<Shared> shared_;
  const Json& object_;
  std::string prefix_;
  std::uint64_t knownFirst_ = 0;   // the first 64 members taken
  std::vector<bool> knownLater_;   // and the rest
};

}  // namespace Quillmoor
