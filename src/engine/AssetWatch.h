// A watch on every folder and file under the asset root, set up by the walk of
// the root's index (Resources.cpp): the system reports each change under a
// watched folder or to a watched file (written, truncated, its times or rights
// changed, an entry added, removed or renamed), even one made through another
// link to the same file. While no change has been reported and the root path
// still names the same folder, everything under it is as it was, so a reader
// that kept what it made from those files need not stamp each file again.
//
// The first change reported ends the watch (a folder made since would not be
// watched) until the next walk. A root that holds a link, lies on a file system
// that may change without telling (a network share), or that the system will
// not watch is not watched: its readers stamp every file, as without a watch.
// Not seen: a file written through a shared memory mapping, or a file system
// mounted over a folder under the root.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

// A mark of the state of the files under the asset root, taken once its index
// is current (Resources.cpp): the same mark taken again means nothing there has
// changed in between. None when the root is not watched (or no longer: a
// change was reported).
std::optional<std::uint64_t> AssetsMark();

// For the index walk: a new watch of the root (ending any before), each
// folder and file the walk meets, the end of the walk (false when it failed),
// and the mark as the watch stands.
namespace asset_watch {
std::optional<std::uint64_t> Mark();
void Begin(const std::filesystem::path& root);
// Call before the walk lists the folder or reads the file; a link ends the watch.
void Add(const std::filesystem::path& path, bool isLink);
void End(bool walked);
}  // namespace asset_watch

}  // namespace engine
