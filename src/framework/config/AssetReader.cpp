/*
 * Loads authored JSON assets and hands out their members by key, logging what does not fit.
 * LoadAssetFile finds the file, takes its parse from a cache and returns a copy; an AssetReader
 * then borrows that JSON, so the asset must outlive the reader. The typed reads go through Take,
 * which marks the member as known, and a value of the wrong type leaves the caller's variable
 * alone. ReportUnknownKeys has to follow the reads, since it warns about whatever is still
 * unmarked. Nested readers share the owner, path and error count of their parent.
 */
#include "framework/config/AssetReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/JsonParse.h"
#include "engine/KeptFiles.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "framework/config/AssetText.h"

namespace Quillmoor {

namespace {

// The parse of an asset file, shared by the loads of the unchanged file: a fresh
// start reads the settings, pools and battles it read before. A file that cannot
// be read or parsed is not kept, so that every load reports it.
std::shared_ptr<const nlohmann::ordered_json> ParsedFile(const std::string& owner, const std::string& resourcePath,
                                                         const std::filesystem::path& file) {
  // One cache serves all callers, so the owner named in a parse error is that of the load which
  // ran the parse.
  static engine::KeptFiles<nlohmann::ordered_json> kept;
  return kept.Get(file, [&](const std::filesystem::path& path) -> std::shared_ptr<const nlohmann::ordered_json> {
    std::string text;
    if (!engine::ReadFile(path, text)) {
      engine::Log::Error("[" + owner + "] " + resourcePath + ": cannot read " + path.string());
      return nullptr;
    }
    auto asset = ParseAssetText(owner, resourcePath, text);
    if (!asset) return nullptr;
    return std::make_shared<const nlohmann::ordered_json>(std::move(asset->json));
  });
}

}  // namespace

std::optional<AssetFile> LoadAssetFile(const std::string& owner, const std::string& resourcePath,
                                       bool quietWhenMissing) {
  auto file = engine::Resources::Find(resourcePath);
  if (!file) {
    // A directory or a pipe standing where the asset should be is always worth a word.
    const std::string reason = engine::Resources::MissingReason(resourcePath);
    // The quiet case is recognised by this exact text; if the wording of the reason changed,
    // optional assets would start logging errors.
    if (!quietWhenMissing || reason != "asset not found")
      engine::Log::Error("[" + owner + "] " + resourcePath + ": " + reason);
    return std::nullopt;
  }
  auto json = ParsedFile(owner, resourcePath, *file);
  if (!json) return std::nullopt;
  AssetFile asset;
  asset.path = resourcePath;
  asset.name = engine::Resources::AssetName(resourcePath);
  // Copies the shared parse, which stays const for later loads, so the caller owns its JSON and
  // may change it.
  asset.json = *json;
  return asset;
}

std::optional<AssetFile> ParseAssetText(const std::string& owner, const std::string& resourcePath,
                                        const std::string& text) {
  AssetFile asset;
  asset.path = resourcePath;
  asset.name = engine::Resources::AssetName(resourcePath);
  std::string error;
  auto json = engine::ParseJson<nlohmann::ordered_json>(text, error);
  if (!json) {
    engine::Log::Error("[" + owner + "] " + resourcePath + ": not valid JSON: " + error);
    return std::nullopt;
  }
  asset.json = std::move(*json);
  return asset;
}

// Starts a new error count for the record. The object is held by reference, so a temporary must
// not be passed.
AssetReader::AssetReader(std::string owner, std::string path, const Json& object, std::string prefix)
    : shared_(std::make_shared<Shared>(Shared{std::move(owner), std::move(path)})), object_(object),
      prefix_(std::move(prefix)) {
  if (!object_.is_object()) ReportNotAnObject();
}

AssetReader::AssetReader(std::shared_ptr<Shared> shared, const Json& object, std::string prefix)
    : shared_(std::move(shared)), object_(object), prefix_(std::move(prefix)) {
  if (!object_.is_object()) ReportNotAnObject();
}

void AssetReader::ReportNotAnObject() const {
  // A prefix ends in a dot, which is cut here: "cardAttributes[0]." is reported as
  // "cardAttributes[0]".
  engine::Log::Error("[" + shared_->owner + "] " + shared_->path +
                     (prefix_.empty() ? "" : ": " + prefix_.substr(0, prefix_.size() - 1)) + ": expected a JSON object");
  ++shared_->errors;
}

void AssetReader::MarkKnown(std::size_t member) {
  if (member < 64) {
    knownFirst_ |= std::uint64_t{1} << member;
    return;
  }
  // Member 64 lands at index 0 and needs a size of 1, hence the 63; member 70 lands at index 6 and
  // needs 7.
  if (knownLater_.size() <= member - 64) knownLater_.resize(member - 63);
  knownLater_[member - 64] = true;
}

bool AssetReader::IsKnown(std::size_t member) const {
  if (member < 64) return (knownFirst_ >> member) & 1;
  // The vector grows only when a member is marked, so a place past its end was never taken.
  return member - 64 < knownLater_.size() && knownLater_[member - 64];
}

// The place counted here must match the one counted in ReportUnknownKeys, so both walk the members
// in stored order. The pointer returned points into the borrowed object.
const AssetReader::Json* AssetReader::Take(std::string_view key) {
  if (!object_.is_object()) return nullptr;
  std::size_t place = 0;
  for (const auto& [name, value] : object_.get_ref<const Json::object_t&>()) {
    if (name == key) {
      MarkKnown(place);
      return &value;
    }
    ++place;
  }
  return nullptr;
}

const AssetReader::Json* AssetReader::Require(std::string_view key) {
  const Json* json = Take(key);
  // A value that is not an object was already reported by the constructor, so its keys are not
  // reported as missing one by one.
  if (!json && object_.is_object()) ReportError(key, "missing");
  return json;
}

bool AssetReader::Read(std::string_view key, bool& value) {
  const Json* json = Take(key);
  if (!json) return false;
  if (!json->is_boolean()) return WrongType(key, "true or false", *json);
  value = json->get<bool>();
  return true;
}

bool AssetReader::Read(std::string_view key, int& value) {
  const Json* json = Take(key);
  return json && ConvertInt(key, *json, "an integer", value);
}

bool AssetReader::ConvertInt(std::string_view key, const Json& json, const char* expected, int& value) const {
  // The test goes by how the number is written: 3 passes, while 3.0 is held as a floating-point
  // number and is refused.
  if (!json.is_number_integer()) return WrongType(key, expected, json);
  // Above the signed range, get<long long> would wrap an unsigned value round to a small one.
  const bool fits = json.is_number_unsigned() ? json.get<unsigned long long>() <= std::numeric_limits<int>::max()
                                              : json.get<long long>() >= std::numeric_limits<int>::min() &&
                                                    json.get<long long>() <= std::numeric_limits<int>::max();
  if (!fits) return WrongType(key, "a 32-bit integer", json);
  value = static_cast<int>(json.get<long long>());
  return true;
}

bool AssetReader::Read(std::string_view key, float& value) {
  const Json* json = Take(key);
  if (!json) return false;
  if (!json->is_number()) return WrongType(key, "a number", *json);
  const double number = json->get<double>();
  // Written as a negation so that a NaN, which fails every comparison, is refused too. The check
  // comes before the cast because a double such as 1e39 has no float to become.
  if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return WrongType(key, "a number in float range", *json);
  value = static_cast<float>(number);
  return true;
}

// Reads into a copy, so the old value is still there to keep and to name. With value 5 and limits
// 1 to 9, an authored 12 logs "12 is outside 1..9; 5 is used" and returns false.
bool AssetReader::ReadCount(std::string_view key, int& value, int minimum, int maximum) {
  int read = value;
  if (!Read(key, read)) return false;
  if (read < minimum || read > maximum) {
    ReportError(key, std::to_string(read) + " is outside " + std::to_string(minimum) + ".." + std::to_string(maximum) +
                         "; " + std::to_string(value) + " is used");
    return false;
  }
  value = read;
  return true;
}

bool AssetReader::Read(std::string_view key, std::string& value) {
  const Json* json = Take(key);
  if (!json) return false;
  if (!json->is_string()) return WrongType(key, "a string", *json);
  value = json->get<std::string>();
  return true;
}

bool AssetReader::Read(std::string_view key, std::vector<std::string>& values) {
  const Json* json = Take(key);
  if (!json) return false;
  if (!json->is_array()) return WrongType(key, "an array of strings", *json);
  // The authored list replaces the defaults instead of adding to them. Bad items are reported and
  // left out, so later ones move up: ["a", 3, "b"] gives two strings, an error at index 1, and
  // still true.
  values.clear();
  for (std::size_t i = 0; i < json->size(); ++i) {
    const Json& item = (*json)[i];
    if (!item.is_string()) {
      WrongType(std::string(key) + "[" + std::to_string(i) + "]", "a string", item);
      continue;
    }
    values.push_back(item.get<std::string>());
  }
  return true;
}

bool AssetReader::Read(std::string_view key, std::vector<int>& values) {
  const Json* json = Take(key);
  if (!json) return false;
  if (!json->is_array()) return WrongType(key, "an array of whole numbers", *json);
  values.clear();
  for (std::size_t i = 0; i < json->size(); ++i) {
    int item = 0;
    // An item that is no integer or does not fit 32 bits is dropped in the same way, reported
    // under its own index.
    if (ConvertInt(std::string(key) + "[" + std::to_string(i) + "]", (*json)[i], "a whole number", item))
      values.push_back(item);
  }
  return true;
}

bool AssetReader::ForEachObject(std::string_view key, const std::function<void(AssetReader&)>& visit) {
  const Json* json = Take(key);
  if (!json) return false;
  if (!json->is_array()) return WrongType(key, "an array", *json);
  std::string prefix = prefix_;
  prefix.append(key).append("[");
  // Everything up to the bracket stays and each round rewrites only the index, giving "key[0]."
  // and then "key[1].".
  const std::size_t stem = prefix.size();
  for (std::size_t i = 0; i < json->size(); ++i) {
    prefix.resize(stem);
    prefix.append(std::to_string(i)).append("].");
    AssetReader item(shared_, (*json)[i], prefix);
    if (!item.IsObject()) continue;
    visit(item);
    // Known members are tracked per reader, so visit must take the keys from the very reader it is
    // given, or they are warned about here.
    item.ReportUnknownKeys();
  }
  return true;
}

// Neither marks the key as known in this reader nor checks the child for unknown keys; the caller
// takes the key first and calls ReportUnknownKeys on the child afterwards.
AssetReader AssetReader::Child(std::string_view key, const Json& object) const {
  std::string prefix = prefix_;
  prefix.append(key).append(".");
  return AssetReader(shared_, object, std::move(prefix));
}

void AssetReader::ReportError(std::string_view key, const std::string& message) const {
  ++shared_->errors;
  engine::Log::Error("[" + shared_->owner + "] " + Where(key) + ": " + message);
}

// Leaves the error count alone, so an unknown key does not make HadErrors true.
void AssetReader::ReportWarning(std::string_view key, const std::string& message) const {
  engine::Log::Warning("[" + shared_->owner + "] " + Where(key) + ": " + message);
}

void AssetReader::ReportUnknownKeys() const {
  if (!object_.is_object()) return;
  std::size_t place = 0;
  for (const auto& member : object_.get_ref<const Json::object_t&>())
    if (!IsKnown(place++)) ReportWarning(member.first, "unknown key");
}

// Always returns false, so that a read can report and fail in one statement.
bool AssetReader::WrongType(std::string_view key, const char* expected, const Json& json) const {
  ReportError(key, std::string("expected ") + expected + ", found " + Text(json));
  return false;
}

std::string AssetReader::Text(const Json& json) {
  // A quoted value is cut, so one huge string or list cannot fill the log.
  constexpr std::size_t kQuoted = 200;
  // A string is shown without its JSON quotes. The replace handler matters because dump throws on
  // invalid UTF-8 by default, and a report must not fail over the value it describes.
  const std::string text =
      json.is_string() ? json.get<std::string>() : json.dump(-1, ' ', false, Json::error_handler_t::replace);
  return engine::Log::Printable(text, kQuoted);
}

std::string AssetReader::Where(std::string_view key) const {
  return shared_->path + ": key \"" + prefix_ + std::string(key) + "\"";
}

// Belongs to no reader, so it raises no reader's error count.
void ReportRepeatedAsset(const std::string& owner, const std::string& what, const std::string& firstPath,
                         const std::string& laterPath) {
  engine::Log::Error("[" + owner + "] " + laterPath + ": " + what + " repeats the one in " + firstPath +
                     "; the first is kept");
}

}  // namespace Quillmoor
