// Loading of authored assets by resource path ("CardConfig/PeaShooter",
// "GameUserConfig", "Lua/GameEvents"): a path names a file under the asset root
// without its extension. Folder listings come sorted by path so that every load
// order is fixed. Templates (scene objects built by code) are registered by path
// in Templates.h, not here.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Resources {
 public:
  // The file behind a resource path, trying the path as written and then with
  // each of the known extensions; none when there is no such file.
  static std::optional<std::filesystem::path> Find(const std::string& resourcePath);
  static bool Exists(const std::string& resourcePath);
  // Why Find gives none: "asset not found", or what stands there instead of a
  // file ("is a directory, not a file", "is a pipe...", "is a broken link...").
  static std::string MissingReason(const std::string& resourcePath);
  // Logs "[Resources] Asset not found: <path>" (warning), with the MissingReason
  // when something else stands there.
  static void ReportMissing(const std::string& resourcePath);

  // Each logs "[Resources] Asset not found: <path>" (warning; the MissingReason when
  // something else stands there) and returns none when the asset is missing;
  // LoadJson also logs a parse error (or a too deep nesting) with the file and place.
  static std::optional<std::string> LoadText(const std::string& resourcePath);
  static std::optional<nlohmann::json> LoadJson(const std::string& resourcePath);

  // As above, but a missing asset is not logged (a parse error still is).
  static std::optional<std::string> TryLoadText(const std::string& resourcePath);
  static std::optional<nlohmann::json> TryLoadJson(const std::string& resourcePath);

  // Resource paths of every asset below the folder (recursive), sorted, without
  // extensions; only files with one of the given extensions (default ".json").
  // An entry with such an extension that is no regular file (a directory, a pipe,
  // a broken link) is reported and left out.
  static std::vector<std::string> ListFolder(const std::string& folder,
                                             const std::vector<std::string>& extensions = {".json"});

  // The last segment of a resource path: the asset's name.
  static std::string AssetName(const std::string& resourcePath);
};

}  // namespace engine
