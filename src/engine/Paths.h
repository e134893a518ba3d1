// Where the game reads its authored assets and writes its own files (saves,
// settings). Tests point both somewhere of their own.
#pragma once
#include <filesystem>
#include <string>

namespace engine {

class Paths {
 public:
  // The folder holding the authored assets: "assets" beside the executable when
  // present, else the source tree's assets folder the build was made from.
  static const std::filesystem::path& AssetRoot();
  static void SetAssetRoot(const std::filesystem::path& root);

  // The per-user data folder ($XDG_DATA_HOME/thornvale or ~/.local/share/thornvale).
  static const std::filesystem::path& PersistentDataPath();
  static void SetPersistentDataPath(const std::filesystem::path& path);
};

// Writes a whole file through a temporary file renamed over the old one, so a
// crash never leaves half a file. Creates the folder when missing.
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& contents,
                     std::string* error = nullptr);

// Reads a whole regular file; false when it cannot be read or is no regular file.
bool ReadFile(const std::filesystem::path& path, std::string& contents);

}  // namespace engine
