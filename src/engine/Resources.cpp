#include "engine/Resources.h"

#include <algorithm>
#include <system_error>

#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

const std::vector<std::string>& KnownExtensions() {
  static const std::vector<std::string> extensions = {".json", ".txt", ".lua", ".png", ".wav", ".ogg", ".bytes"};
  return extensions;
}

bool IsSafeResourcePath(const std::string& resourcePath) {
  // Resource paths come from assets and saves; never let one climb out of the asset root.
  fs::path path(resourcePath);
  if (path.is_absolute()) return false;
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

std::optional<nlohmann::json> ParseJson(const fs::path& file, const std::string& text) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    Log::Error("[Resources] Cannot parse " + file.string() + ": " + e.what());
    return std::nullopt;
  }
}

}  // namespace

std::optional<fs::path> Resources::Find(const std::string& resourcePath) {
  if (resourcePath.empty() || !IsSafeResourcePath(resourcePath)) return std::nullopt;
  const fs::path base = Paths::AssetRoot() / resourcePath;
  std::error_code ec;
  if (fs::is_regular_file(base, ec)) return base;
  for (const auto& extension : KnownExtensions()) {
    fs::path candidate = base;
    candidate += extension;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

bool Resources::Exists(const std::string& resourcePath) { return Find(resourcePath).has_value(); }

std::optional<std::string> Resources::TryLoadText(const std::string& resourcePath) {
  auto file = Find(resourcePath);
  if (!file) return std::nullopt;
  std::string text;
  if (!ReadFile(*file, text)) {
    Log::Error("[Resources] Cannot read " + file->string());
    return std::nullopt;
  }
  return text;
}

std::optional<std::string> Resources::LoadText(const std::string& resourcePath) {
  auto text = TryLoadText(resourcePath);
  if (!text && !Exists(resourcePath)) Log::Warning("[Resources] Asset not found: " + resourcePath);
  return text;
}

std::optional<nlohmann::json> Resources::TryLoadJson(const std::string& resourcePath) {
  auto text = TryLoadText(resourcePath);
  if (!text) return std::nullopt;
  return ParseJson(*Find(resourcePath), *text);
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& resourcePath) {
  auto text = LoadText(resourcePath);
  if (!text) return std::nullopt;
  return ParseJson(*Find(resourcePath), *text);
}

std::vector<std::string> Resources::ListFolder(const std::string& folder,
                                               const std::vector<std::string>& extensions) {
  std::vector<std::string> paths;
  if (!IsSafeResourcePath(folder)) return paths;
  const fs::path root = Paths::AssetRoot();
  const fs::path dir = root / folder;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return paths;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path& file = it->path();
    if (std::find(extensions.begin(), extensions.end(), file.extension().string()) == extensions.end()) continue;
    fs::path relative = fs::relative(file, root, ec);
    relative.replace_extension();
    paths.push_back(relative.generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::string Resources::AssetName(const std::string& resourcePath) {
  auto slash = resourcePath.find_last_of('/');
  return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}

}  // namespace engine
