// What stands behind Resources::Find. The files under the asset root are
// indexed by one walk of the folder, so that a look-up asks the disk nothing
// instead of once per known extension. The index is checked whenever a root is
// set (even the same one) and at a fresh start: walked again unless the watch
// the walk set up (AssetWatch.h) has seen no change under the root, or else
// every folder of the walk still has the stamp it had. Between those, whoever changes
// files under the root (a test writing assets, a tool) calls RescanAssets. A
// path the index lacks is still looked for on disk, so a file written since is
// found without a rescan; a file removed since is not seen to be gone until one.
//
// And the answers of Find, recorded: a reader that keeps what it made from
// assets notes every look-up its read made (a card's art, a skill's icon), so
// that it can ask the same again before it uses what it kept.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

void RescanAssets();

// Counts every SetAssetRoot: an index made under another count is of another root.
std::uint64_t AssetRootGeneration();

struct ResourceLookup {
  std::string resourcePath;
  std::optional<std::filesystem::path> file;  // what Find answered
  bool operator==(const ResourceLookup&) const = default;
};

// While a list is set (one at a time; none stops), every Resources::Find
// appends what it was asked and what it answered.
void RecordResourceLookups(std::vector<ResourceLookup>* into);

// What tells a file's contents unchanged without reading it: the same file
// (device, inode), size and times. Only a stamp taken well after the file last
// changed says so: file times tick coarsely, and a file written again within
// the tick of its first reading may keep its times.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // ns since the epoch
  std::int64_t changed = 0;   // ns since the epoch: any change to the file, its times too
  bool settled = false;       // last changed well before the stamp was taken

  // The same file as this settled stamp, unchanged since.
  bool Unchanged(const FileStamp& now) const {
    return settled && device == now.device && inode == now.inode && size == now.size &&
           modified == now.modified && changed == now.changed;
  }
};
std::optional<FileStamp> StampFile(const std::filesystem::path& file);

}  // namespace engine
