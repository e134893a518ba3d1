#include "engine/SettingsStore.h"

#include <nlohmann/json.hpp>

#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {
namespace {

struct Store {
  bool loaded = false;
  nlohmann::json values = nlohmann::json::object();
};

Store& TheStore() {
  static Store store;
  return store;
}

std::filesystem::path FilePath() { return Paths::PersistentDataPath() / "settings.json"; }

nlohmann::json& Values() {
  Store& store = TheStore();
  if (!store.loaded) {
    store.loaded = true;
    store.values = nlohmann::json::object();
    std::string text;
    if (ReadFile(FilePath(), text)) {
      std::string error;
      auto parsed = ParseJson(text, error);
      if (parsed && !parsed->is_object()) error = "expected a JSON object, found " + std::string(parsed->type_name());
      if (parsed && parsed->is_object()) store.values = std::move(*parsed);
      else Log::Warning("[SettingsStore] Ignoring unreadable settings file " + FilePath().string() + ": " + error);
    } else if (std::error_code ec; std::filesystem::exists(std::filesystem::symlink_status(FilePath(), ec))) {
      Log::Warning("[SettingsStore] Ignoring unreadable settings file " + FilePath().string() + ": not a readable file");
    }
  }
  return store.values;
}

}  // namespace

int SettingsStore::GetInt(const std::string& key, int defaultValue) {
  auto& values = Values();
  auto it = values.find(key);
  return it != values.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) {
  auto& values = Values();
  auto it = values.find(key);
  return it != values.end() && it->is_number() ? it->get<float>() : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
  auto& values = Values();
  auto it = values.find(key);
  return it != values.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void SettingsStore::SetInt(const std::string& key, int value) { Values()[key] = value; }
void SettingsStore::SetFloat(const std::string& key, float value) { Values()[key] = value; }
void SettingsStore::SetString(const std::string& key, const std::string& value) { Values()[key] = value; }
bool SettingsStore::HasKey(const std::string& key) { return Values().contains(key); }
void SettingsStore::DeleteKey(const std::string& key) { Values().erase(key); }
void SettingsStore::DeleteAll() { Values() = nlohmann::json::object(); }

bool SettingsStore::Save() {
  std::string error;
  if (!WriteFileAtomic(FilePath(), Values().dump(2), &error)) {
    Log::Error("[SettingsStore] Cannot save settings: " + error);
    return false;
  }
  return true;
}

void SettingsStore::Reload() { TheStore() = Store{}; }

}  // namespace engine
