#include "engine/Resources.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <system_error>
#include <utility>

#include "engine/AssetWatch.h"
#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/ResetList.h"
#include "engine/ResourceIndex.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

const std::vector<std::string>& KnownExtensions() {
  static const std::vector<std::string> extensions = {".json", ".txt", ".lua", ".png", ".wav", ".ogg", ".bytes"};
  return extensions;
}

bool IsSafeResourcePath(const std::string& resourcePath) {
  // Resource paths come from assets and saves; never let one climb out of the asset root:
  // neither a path from the file system's root nor one with a ".." between its slashes.
  if (!resourcePath.empty() && resourcePath.front() == '/') return false;
  for (std::size_t start = 0; start <= resourcePath.size();) {
    std::size_t end = resourcePath.find('/', start);
    if (end == std::string::npos) end = resourcePath.size();
    if (end - start == 2 && resourcePath.compare(start, 2, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

std::optional<nlohmann::json> ParseFile(const fs::path& file, const std::string& text) {
  std::string error;
  auto json = ParseJson(text, error);
  if (!json) Log::Error("[Resources] Cannot parse " + file.string() + ": " + error);
  return json;
}

// What stands at the path when it is not a regular file; empty when nothing does.
std::string NotAFile(const fs::path& path) {
  std::error_code ec;
  const fs::file_status link = fs::symlink_status(path, ec);
  if (ec || !fs::exists(link)) return "";
  const fs::file_status target = fs::status(path, ec);
  if (fs::is_symlink(link) && (ec || !fs::exists(target))) return "is a broken link, not a file";
  switch (target.type()) {
    case fs::file_type::regular: return "";
    case fs::file_type::directory: return "is a directory, not a file";
    case fs::file_type::fifo: return "is a pipe, not a file";
    case fs::file_type::socket: return "is a socket, not a file";
    case fs::file_type::block:
    case fs::file_type::character: return "is a device, not a file";
    default: return "is not a regular file";
  }
}

std::vector<ResourceLookup>*& Recorder() {
  static std::vector<ResourceLookup>* recorder = nullptr;
  return recorder;
}

// What the walk of the asset root saw at a path below it.
enum class Seen : unsigned char { File, NoFile, AskDisk };

// Every path under the asset root as written ("CardConfig/PeaShooter.json"),
// from one walk of the folder, with the stamp of every folder walked: a folder
// gains or loses an entry only with a change of its times, so the same root
// whose folders are all unchanged since the walk needs no new walk.
struct AssetIndex {
  bool made = false;
  bool walked = false;  // false when the walk failed: every look-up asks the disk
  std::uint64_t generation = 0;
  fs::path root;
  std::unordered_map<std::string, Seen> paths;
  // The file each resource path asked for was found to be, where the walk saw a
  // plain file: what the candidates would give again while the index stands.
  std::unordered_map<std::string, fs::path> found;
  std::vector<std::pair<fs::path, FileStamp>> folders;
  std::optional<std::uint64_t> mark;  // of the watch the walk set up

  bool FoldersUnchanged() const {
    if (!walked || root != Paths::AssetRoot()) return false;
    if (mark && asset_watch::Mark() == mark) return true;
    for (const auto& [folder, stamp] : folders) {
      const std::optional<FileStamp> now = StampFile(folder);
      if (!now || !stamp.Unchanged(*now)) return false;
    }
    return true;
  }
};

AssetIndex& Index() {
  static AssetIndex index;
  return index;
}

const AssetIndex& CurrentIndex() {
  AssetIndex& index = Index();
  if (index.made && index.generation == AssetRootGeneration()) return index;
  const bool same = index.made && index.FoldersUnchanged();
  index.made = true;
  index.generation = AssetRootGeneration();
  if (same) return index;
  index.paths.clear();
  index.found.clear();
  index.folders.clear();
  index.root = Paths::AssetRoot();
  const fs::path& root = index.root;
  // Each folder is stamped before its entries are listed.
  auto stampFolder = [&index](const fs::path& folder) {
    index.folders.emplace_back(folder, StampFile(folder).value_or(FileStamp{}));
  };
  asset_watch::Begin(root);
  stampFolder(root);
  // The walk writes each path as the root followed by the names below it.
  const std::size_t prefix = (root / "").native().size();
  std::error_code ec;
  fs::recursive_directory_iterator it(root, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // The type the folder listing gives, without a look-up; a link is followed when asked for.
    std::error_code typeError;
    const bool link = it->is_symlink(typeError);
    const Seen seen = link ? Seen::AskDisk : it->is_regular_file(typeError) ? Seen::File : Seen::NoFile;
    // Watched before the walk lists the folder.
    asset_watch::Add(it->path(), link || typeError);
    if (!typeError && it->is_directory(typeError)) stampFolder(it->path());
    index.paths.emplace(it->path().native().substr(prefix), typeError ? Seen::AskDisk : seen);
  }
  index.walked = !ec;
  asset_watch::End(index.walked);
  index.mark = index.walked ? asset_watch::Mark() : std::nullopt;
  if (!index.walked) index.paths.clear();
  return index;
}

// The path as the disk has it now: the path as written, then with each extension.
std::optional<fs::path> FindOnDisk(const std::string& resourcePath) {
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

std::optional<fs::path> FindFile(const std::string& resourcePath) {
  if (resourcePath.empty() || !IsSafeResourcePath(resourcePath)) return std::nullopt;
  CurrentIndex();
  AssetIndex& index = Index();
  if (!index.walked) return FindOnDisk(resourcePath);
  if (auto known = index.found.find(resourcePath); known != index.found.end()) return known->second;
  // The same candidates in the same order, as the walk saw them.
  std::string candidate = resourcePath;
  for (std::size_t i = 0; i <= KnownExtensions().size(); ++i) {
    if (i > 0) candidate.replace(resourcePath.size(), std::string::npos, KnownExtensions()[i - 1]);
    auto found = index.paths.find(candidate);
    if (found == index.paths.end() || found->second == Seen::NoFile) continue;
    fs::path file = Paths::AssetRoot() / candidate;
    if (found->second == Seen::File) {
      index.found.emplace(resourcePath, file);
      return file;
    }
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) return file;  // a link: asked every time
  }
  // None was there at the walk: one may have been written since.
  return FindOnDisk(resourcePath);
}

}  // namespace

std::optional<fs::path> Resources::Find(const std::string& resourcePath) {
  std::optional<fs::path> file = FindFile(resourcePath);
  if (auto* recorder = Recorder()) recorder->push_back({resourcePath, file});
  return file;
}

void RecordResourceLookups(std::vector<ResourceLookup>* into) { Recorder() = into; }

std::optional<std::uint64_t> AssetsMark() {
  CurrentIndex();
  return asset_watch::Mark();
}


// A recorder is set only for the span of one read. (A fresh start sets the
// asset root, which has the index checked.)
const ResetList::Entry kRecorderReset(ResetList::Scope::Program, ResetList::kEngineOrder, [] { Recorder() = nullptr; });

bool Resources::Exists(const std::string& resourcePath) { return Find(resourcePath).has_value(); }

std::string Resources::MissingReason(const std::string& resourcePath) {
  if (resourcePath.empty() || !IsSafeResourcePath(resourcePath)) return "asset not found";
  const fs::path base = Paths::AssetRoot() / resourcePath;
  // A folder of the same name (BattleConfig/Beach) is no stand-in for the asset: only the extensions count.
  for (const auto& extension : KnownExtensions()) {
    fs::path candidate = base;
    candidate += extension;
    if (std::string what = NotAFile(candidate); !what.empty()) return candidate.filename().string() + " " + what;
  }
  return "asset not found";
}

void Resources::ReportMissing(const std::string& resourcePath) {
  const std::string reason = MissingReason(resourcePath);
  Log::Warning("[Resources] Asset not found: " + resourcePath + (reason == "asset not found" ? "" : " (" + reason + ")"));
}

namespace {

// The text of the file behind a resource path, with that file; none when there is no such file.
std::optional<std::pair<fs::path, std::string>> ReadAsset(const std::string& resourcePath) {
  auto file = Resources::Find(resourcePath);
  if (!file) return std::nullopt;
  std::string text;
  if (!ReadFile(*file, text)) {
    Log::Error("[Resources] Cannot read " + file->string());
    return std::nullopt;
  }
  return std::pair{std::move(*file), std::move(text)};
}

}  // namespace

std::optional<std::string> Resources::TryLoadText(const std::string& resourcePath) {
  auto asset = ReadAsset(resourcePath);
  if (!asset) return std::nullopt;
  return std::move(asset->second);
}

std::optional<std::string> Resources::LoadText(const std::string& resourcePath) {
  auto text = TryLoadText(resourcePath);
  if (!text && !Exists(resourcePath)) ReportMissing(resourcePath);
  return text;
}

std::optional<nlohmann::json> Resources::TryLoadJson(const std::string& resourcePath) {
  auto asset = ReadAsset(resourcePath);
  if (!asset) return std::nullopt;
  return ParseFile(asset->first, asset->second);
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& resourcePath) {
  auto asset = ReadAsset(resourcePath);
  if (!asset) {
    if (!Exists(resourcePath)) ReportMissing(resourcePath);
    return std::nullopt;
  }
  return ParseFile(asset->first, asset->second);
}

namespace {

// A folder's listing as last walked, with the stamp of every folder of the walk,
// each taken before the folder was listed. As for the index: a folder gains or
// loses an entry only with a change of its times, so while every one of them
// is unchanged the same walk would list the same. A walk that met a link (whose
// target may change unseen) or reported an entry is not kept. Kept past a fresh
// start like the index, since every use checks the stamps first.
struct KeptListing {
  fs::path root;
  std::vector<std::string> extensions;
  std::vector<std::pair<fs::path, FileStamp>> folders;
  std::optional<std::uint64_t> mark;  // of the asset watch, taken before the walk
  std::vector<std::string> paths;

  bool Unchanged(const fs::path& nowRoot, const std::vector<std::string>& nowExtensions,
                 const std::optional<std::uint64_t>& nowMark) const {
    if (root != nowRoot || extensions != nowExtensions) return false;
    if (mark && nowMark == mark) return true;
    for (const auto& [folder, stamp] : folders) {
      const std::optional<FileStamp> now = StampFile(folder);
      if (!now || !stamp.Unchanged(*now)) return false;
    }
    return true;
  }
};

std::unordered_map<std::string, KeptListing>& KeptListings() {
  static std::unordered_map<std::string, KeptListing> listings;  // by folder as asked
  return listings;
}

}  // namespace

void RescanAssets() {
  Index().made = false;
  KeptListings().clear();
}

std::vector<std::string> Resources::ListFolder(const std::string& folder,
                                               const std::vector<std::string>& extensions) {
  std::vector<std::string> paths;
  if (!IsSafeResourcePath(folder)) return paths;
  const fs::path root = Paths::AssetRoot();
  const std::optional<std::uint64_t> mark = AssetsMark();
  auto& listings = KeptListings();
  if (auto kept = listings.find(folder); kept != listings.end()) {
    if (kept->second.Unchanged(root, extensions, mark)) return kept->second.paths;
    listings.erase(kept);
  }
  const fs::path dir = root / folder;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return paths;
  KeptListing listing;
  bool keep = true;
  auto stampFolder = [&](const fs::path& path) {
    if (auto stamp = StampFile(path)) listing.folders.emplace_back(path, *stamp);
    else keep = false;
  };
  stampFolder(dir);
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& file = it->path();
    std::error_code typeError;
    if (it->is_symlink(typeError) || typeError) keep = false;
    else if (it->is_directory(typeError)) stampFolder(file);
    if (std::find(extensions.begin(), extensions.end(), file.extension().string()) == extensions.end()) continue;
    // The walk starts under the root, so the path is relative to it as written;
    // resolving links on the way would cost a look-up per folder of every file.
    fs::path relative = file.lexically_relative(root);
    // Errors of one entry (a broken link) must not end the walk, so they have their own code.
    std::error_code entryError;
    if (!it->is_regular_file(entryError)) {
      if (std::string what = NotAFile(file); !what.empty()) {
        Log::Warning("[Resources] " + relative.generic_string() + " " + what + "; skipped");
        keep = false;
      }
      continue;
    }
    relative.replace_extension();
    paths.push_back(relative.generic_string());
  }
  std::sort(paths.begin(), paths.end());
  if (keep && !ec) {
    listing.root = root;
    listing.mark = mark;
    listing.extensions = extensions;
    listing.paths = paths;
    listings.emplace(folder, std::move(listing));
  }
  return paths;
}

std::string Resources::AssetName(const std::string& resourcePath) {
  auto slash = resourcePath.find_last_of('/');
  return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}

}  // namespace engine
