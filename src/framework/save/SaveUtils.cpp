/*
 * Maps a save's name to a file in the save folder and does the reading, writing and deleting
 * there. Exists, Delete, SaveText and LoadJson all resolve the name through GetFilePath, so "run"
 * and "run.json" reach the same file. The file system queries take an error_code, so one that
 * fails counts as "no such file" instead of throwing.
 */
#include "framework/save/SaveUtils.h"

#include <system_error>

#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace Quillmoor {
namespace fs = std::filesystem;

fs::path SaveUtils::SaveRootPath() {
  fs::path root = engine::Paths::PersistentDataPath() / SaveFolderName;
  // A failure to make the folder is not reported here; the path is returned all the same, and the
  // later write or read fails and logs.
  std::error_code ec;
  if (!fs::is_directory(root, ec)) fs::create_directories(root, ec);
  return root;
}

fs::path SaveUtils::GetFilePath(const std::string& fileName) {
  static const std::string extension = ".json";
  // The size is tested first, because size() - 5 on a shorter name would wrap round to a huge
  // position.
  const bool hasExtension =
      fileName.size() >= extension.size() && fileName.compare(fileName.size() - extension.size(), extension.size(), extension) == 0;
  return SaveRootPath() / (hasExtension ? fileName : fileName + extension);
}

bool SaveUtils::Exists(const std::string& fileName) {
  std::error_code ec;
  return fs::is_regular_file(GetFilePath(fileName), ec);
}

void SaveUtils::Delete(const std::string& fileName) {
  std::error_code ec;
  const fs::path path = GetFilePath(fileName);
  if (fs::is_regular_file(path, ec)) fs::remove(path, ec);
}

bool SaveUtils::SaveText(const std::string& fileName, const std::string& text) {
  std::string error;
  if (!engine::WriteFileAtomic(GetFilePath(fileName), text, &error)) {
    engine::Log::Error("Save failed: " + error);
    return false;
  }
  return true;
}

std::optional<nlohmann::ordered_json> SaveUtils::LoadJson(const std::string& fileName) {
  const fs::path path = GetFilePath(fileName);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    engine::Log::Warning("Save file not found: " + path.string());
    return std::nullopt;
  }
  std::string text;
  if (!engine::ReadFile(path, text)) {
    engine::Log::Error("Load failed: cannot read " + path.string());
    return std::nullopt;
  }
  std::string error;
  auto json = engine::ParseJson<nlohmann::ordered_json>(text, error);
  if (!json) engine::Log::Error("Load failed: " + path.string() + ": " + error);
  return json;
}

}  // namespace Quillmoor
