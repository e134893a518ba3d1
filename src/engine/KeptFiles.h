// What was made from an asset file (a picture's bytes, a sound's samples), kept
// for the next load of the same file: handed out again while the file's settled
// stamp says it is unchanged, made anew otherwise. Kept past a fresh start on
// purpose, as the registry's kept reads are, since every use stamps the file
// first: a process that starts the game many times over (the battle benchmarks
// and tests) reads each picture and piece of music once.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/ResourceIndex.h"

namespace engine {

template <class Made>
class KeptFiles {
 public:
  // What make gives for the file (none when it cannot read it), or what it gave
  // before for the same unchanged file. The stamp is taken first, so that a
  // change while make reads shows in the next stamp.
  template <class Make>
  std::shared_ptr<const Made> Get(const std::filesystem::path& file, Make&& make) {
    const std::optional<FileStamp> stamp = StampFile(file);
    auto kept = kept_.find(file.native());
    if (kept != kept_.end()) {
      if (stamp && kept->second.stamp.Unchanged(*stamp)) return kept->second.made;
      kept_.erase(kept);
    }
    std::shared_ptr<const Made> made = std::forward<Make>(make)(file);
    if (made && stamp && stamp->settled) kept_.emplace(file.native(), Entry{*stamp, made});
    return made;
  }

 private:
  struct Entry {
    FileStamp stamp;
    std::shared_ptr<const Made> made;
  };
  std::unordered_map<std::string, Entry> kept_;  // by file
};

}  // namespace engine
