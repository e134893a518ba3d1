// Saves what the renderer last drew as a PNG, so that people can look at what a
// player would see (offscreen tests, the benchmark, bug reports). Headless
// there are no pixels and nothing is written.
#pragma once
#include <filesystem>
#include <string>

namespace engine {

class Screenshot {
 public:
  // $THORNVALE_SCREENSHOTS when set, else "thornvale-screenshots" in the temporary folder.
  static std::filesystem::path Folder();
  // Writes <Folder()>/<name>.png; the written path, or empty when nothing could be written.
  static std::string Save(const std::string& name);
};

}  // namespace engine
