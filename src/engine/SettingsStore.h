// The key-value store of the player's settings: integers, floats and strings by
// key, kept in settings.json in the user's data folder and written on Save.
#pragma once
#include <filesystem>
#include <string>

namespace engine {

class SettingsStore {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the store to disk; false (and logged) when it cannot.
  static bool Save();
  // Forgets what is in memory so the next read loads the file again (tests, data-folder changes).
  static void Reload();
  // The file the store reads and writes, in the user's data folder.
  static std::filesystem::path FilePath();
};

}  // namespace engine
