/*
 * Writes the backend's last picture as a PNG into a folder that is looked up on each call and
 * created when missing.
 */
#include "engine/render/Screenshot.h"

#include <cstdlib>
#include <system_error>

#include "engine/Log.h"
#include "engine/render/RenderPipeline.h"

namespace engine {

std::filesystem::path Screenshot::Folder() {
  if (const char* folder = std::getenv("THORNVALE_SCREENSHOTS"); folder && *folder) return folder;
  return std::filesystem::temp_directory_path() / "thornvale-screenshots";
}

std::string Screenshot::Save(const std::string& name) {
  auto pixels = RenderPipeline::ReadPixels();
  if (!pixels) return "";
  std::error_code ec;
  // An error here is not reported by itself; the write below then fails and logs the warning.
  std::filesystem::create_directories(Folder(), ec);
  std::string path = (Folder() / (name + ".png")).string();
  if (!pixels->SavePng(path)) {
    Log::Warning("[Screenshot] Cannot write " + path);
    return "";
  }
  return path;
}

}  // namespace engine
