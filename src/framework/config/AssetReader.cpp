#include "framework/config/AssetReader.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Resources.h"

namespace Quillmoor {

std::optional<AssetFile> LoadAssetFile(const std::string& owner, const std::string& resourcePath,
                                       bool quietWhenMissing) {
  auto file = engine::Resources::Find(resourcePath);
  std::string text;
  if (!file || !engine::ReadFile(*file, text)) {
    if (!quietWhenMissing) engine::Log::Error("[" + owner + "] " + resourcePath + ": asset not found");
    return std::nullopt;
  }
  AssetFile asset;
  asset.path = resourcePath;
  asset.name = engine::Resources::AssetName(resourcePath);
  try {
    asset.json = nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Error("[" + owner + "] " + resourcePath + ": not valid JSON: " + e.what());
    return std::nullopt;
  }
  return asset;
}

AssetReader::AssetReader(std::string owner, std::string path, const Json& object, std::string prefix)
    : owner_(std::move(owner)), path_(std::move(path)), object_(object), prefix_(std::move(prefix)),
      errors_(std::make_shared<int>(0)) {
  if (!object_.is_object()) {
    engine::Log::Error("[" + owner_ + "] " + path_ + (prefix_.empty() ? "" : ": " + prefix_.substr(0, prefix_.size() - 1)) +
                       ": expected a JSON object");
    ++*errors_;
  }
}

const AssetReader::Json* AssetReader::Take(std::string_view key) {
  known_.emplace_back(key);
  if (!object_.is_object()) return nullptr;
  auto it = object_.find(std::string(key));
  return it == object_.end() ? nullptr : &*it;
}

const AssetReader::Json* AssetReader::Require(std::string_view key) {
  const Json* json = Take(key);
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
  if (!json) return false;
  if (!json->is_number_integer()) return WrongType(key, "an integer", *json);
  const long long number = json->get<long long>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return WrongType(key, "a 32-bit integer", *json);
  value = static_cast<int>(number);
  return true;
}

bool AssetReader::Read(std::string_view key, float& value) {
  const Json* json = Take(key);
  if (!json) return false;
  if (!json->is_number()) return WrongType(key, "a number", *json);
  value = json->get<float>();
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
    const Json& item = (*json)[i];
    if (!item.is_number_integer()) {
      WrongType(std::string(key) + "[" + std::to_string(i) + "]", "a whole number", item);
      continue;
    }
    values.push_back(item.get<int>());
  }
  return true;
}

bool AssetReader::ForEachObject(std::string_view key, const std::function<void(AssetReader&)>& visit) {
  const Json* json = Take(key);
  if (!json) return false;
  if (!json->is_array()) return WrongType(key, "an array", *json);
  for (std::size_t i = 0; i < json->size(); ++i) {
    AssetReader item = Child(std::string(key) + "[" + std::to_string(i) + "]", (*json)[i]);
    if (!item.IsObject()) continue;
    visit(item);
    item.ReportUnknownKeys();
  }
  return true;
}

AssetReader AssetReader::Child(std::string_view key, const Json& object) const {
  AssetReader child(owner_, path_, object, prefix_ + std::string(key) + ".");
  if (!object.is_object()) ++*errors_;
  child.errors_ = errors_;
  return child;
}

void AssetReader::ReportError(std::string_view key, const std::string& message) const {
  ++*errors_;
  engine::Log::Error("[" + owner_ + "] " + Where(key) + ": " + message);
}

void AssetReader::ReportWarning(std::string_view key, const std::string& message) const {
  engine::Log::Warning("[" + owner_ + "] " + Where(key) + ": " + message);
}

void AssetReader::ReportUnknownKeys() const {
  if (!object_.is_object()) return;
  for (auto it = object_.begin(); it != object_.end(); ++it)
    if (std::find(known_.begin(), known_.end(), it.key()) == known_.end()) ReportWarning(it.key(), "unknown key");
}

bool AssetReader::WrongType(std::string_view key, const char* expected, const Json& json) const {
  ReportError(key, std::string("expected ") + expected + ", found " + Text(json));
  return false;
}

std::string AssetReader::Text(const Json& json) {
  return json.is_string() ? json.get<std::string>() : json.dump();
}

std::string AssetReader::Where(std::string_view key) const {
  return path_ + ": key \"" + prefix_ + std::string(key) + "\"";
}

}  // namespace Quillmoor
