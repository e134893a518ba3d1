/*
 * Serves typed settings from one JSON object in memory, read from disk the first time anything
 * touches it. Getters, setters and Save all go through Values(), which does that loading. Changes
 * stay in memory until Save writes the whole object back, and Reload drops them unsaved.
 */
#include "engine/SettingsStore.h"

#include <nlohmann/json.hpp>

#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/ResetList.h"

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

// Loads the file on first use. Any failure leaves an empty object, so callers can rely on getting
// a JSON object and getters fall back to their defaults.
nlohmann::json& Values() {
  Store& store = TheStore();
  if (!store.loaded) {
    // Set before reading, so a bad file is tried and warned about once, not on every access.
    store.loaded = true;
    store.values = nlohmann::json::object();
    const std::filesystem::path path = SettingsStore::FilePath();
    std::string text;
    if (ReadFile(path, text)) {
      std::string error;
      auto parsed = ParseJson(text, error);
      if (parsed && !parsed->is_object()) error = "expected a JSON object, found " + std::string(parsed->type_name());
      // Valid JSON of another kind, such as an array, is refused here because lookups and writes
      // by key need an object.
      if (parsed && parsed->is_object()) store.values = std::move(*parsed);
      else Log::Warning("[SettingsStore] Ignoring unreadable settings file " + path.string() + ": " + error);
    } else if (std::error_code ec; std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
      Log::Warning("[SettingsStore] Ignoring unreadable settings file " + path.string() + ": not a readable file");
    }
  }
  return store.values;
}

// A fresh start forgets what was read or set in memory; the next read loads the file.
const ResetList::Entry kReset(ResetList::Scope::Program, ResetList::kEngineOrder, [] { TheStore() = Store{}; });

}  // namespace

std::filesystem::path SettingsStore::FilePath() { return Paths::PersistentDataPath() / "settings.json"; }

int SettingsStore::GetInt(const std::string& key, int defaultValue) {
  auto& values = Values();
  auto it = values.find(key);
  // A stored 2.5 or "3" is not an integer and gives the default; nothing is converted.
  return it != values.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) {
  auto& values = Values();
  auto it = values.find(key);
  // Any number will do here, so a value stored by SetInt, say 2, reads as 2.0.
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
// The store still counts as loaded, so the old file is not read back in.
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
