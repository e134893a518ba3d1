// Records the game keeps between sessions (the run save) are indented JSON files
// in the "Saves" folder of the user's data folder. Each record type writes and
// reads itself explicitly (ToJson / FromJson) in its fixed member order; this class
// owns only the file access, which never throws to its caller: failures are
// logged and give false or none. Files are replaced atomically, so a crash or a
// full disk never leaves a truncated save.
#pragma once
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace Quillmoor {

// T writes itself as `nlohmann::ordered_json T::ToJson() const` and reads itself
// as `static T T::FromJson(const nlohmann::ordered_json&)`, throwing on a member
// of the wrong type.
template <class T>
concept JsonRecord = requires(const T& record, const nlohmann::ordered_json& json) {
  { record.ToJson() } -> std::convertible_to<nlohmann::ordered_json>;
  { T::FromJson(json) } -> std::convertible_to<T>;
};

class SaveUtils {
 public:
  static constexpr const char* SaveFolderName = "Saves";

  // The data folder joined with "Saves"; made when missing.
  static std::filesystem::path SaveRootPath();
  // ".json" is appended unless the name already ends with it.
  static std::filesystem::path GetFilePath(const std::string& fileName);

  template <JsonRecord T>
  static bool Save(const std::string& fileName, const T* data) {
    if (!data) {
      engine::Log::Error("Save failed: data is null");
      return false;
    }
    std::string text;
    try {
      text = data->ToJson().dump(2);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Save failed: ") + e.what());
      return false;
    }
    return SaveText(fileName, text);
  }
  template <JsonRecord T>
  static bool Save(const std::string& fileName, const T& data) {
    return Save(fileName, &data);
  }

  // None after a warning when there is no file, or an error when it does not parse
  // as T.
  template <JsonRecord T>
  static std::shared_ptr<T> Load(const std::string& fileName) {
    auto json = LoadJson(fileName);
    if (!json) return nullptr;
    try {
      return std::make_shared<T>(T::FromJson(*json));
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Load failed: ") + e.what());
      return nullptr;
    }
  }

  static bool Exists(const std::string& fileName);
  static void Delete(const std::string& fileName);

  // The text written whole through a temporary file; false after "Save failed: ...".
  static bool SaveText(const std::string& fileName, const std::string& text);
  // The parsed file, or none after "Save file not found: " or "Load failed: ...".
  static std::optional<nlohmann::ordered_json> LoadJson(const std::string& fileName);
};

}  // namespace Quillmoor
