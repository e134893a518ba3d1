#include "engine/Paths.h"

#include "engine/ResetList.h"
#include "engine/ResourceIndex.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path ExecutableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

// The game's own assets: a folder beside the program, else the source tree's.
const fs::path& DefaultAssetRoot() {
  static const fs::path root = [] {
    fs::path beside = ExecutableDir() / "assets";
    std::error_code ec;
    if (!beside.empty() && fs::is_directory(beside, ec)) return beside;
    return fs::path(THORNVALE_ASSET_DIR);
  }();
  return root;
}

fs::path& AssetRootStorage() {
  static fs::path root = DefaultAssetRoot();
  return root;
}

std::uint64_t& RootGeneration() {
  static std::uint64_t generation = 0;
  return generation;
}

// A fresh start reads the game's own assets again, whatever root was set before.
const ResetList::Entry kResetAssetRoot(ResetList::Scope::Program, ResetList::kEngineOrder, [] {
  AssetRootStorage() = DefaultAssetRoot();
  ++RootGeneration();
});

fs::path& DataPathStorage() {
  static fs::path path = [] {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "thornvale";
    if (const char* home = std::getenv("HOME"); home && *home)
      return fs::path(home) / ".local" / "share" / "thornvale";
    return fs::temp_directory_path() / "thornvale";
  }();
  return path;
}

}  // namespace

const fs::path& Paths::AssetRoot() { return AssetRootStorage(); }
void Paths::SetAssetRoot(const fs::path& root) {
  AssetRootStorage() = root;
  ++RootGeneration();
}
std::uint64_t AssetRootGeneration() { return RootGeneration(); }
const fs::path& Paths::PersistentDataPath() { return DataPathStorage(); }
void Paths::SetPersistentDataPath(const fs::path& path) { DataPathStorage() = path; }

namespace {

// Writes all of contents to fd, going on after short writes and interruptions.
bool WriteAll(int fd, const std::string& contents) {
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// Makes a finished rename survive a power cut; a folder that cannot be opened
// (some file systems) is left to the system.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomic(const fs::path& path, const std::string& contents, std::string* error) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  fs::path temp = path;
  temp += ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = "cannot open " + temp.string() + ": " + std::strerror(errno);
    return false;
  }
  // The text reaches the disk before the rename, so the old file is replaced
  // only by a complete new one and never by an empty or cut one.
  const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    if (error) *error = "cannot write " + temp.string() + ": " + std::strerror(written ? errno : writeErrno);
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, path, ec);
  if (ec) {
    if (error) *error = "cannot replace " + path.string() + ": " + ec.message();
    fs::remove(temp, ec);
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

std::optional<FileStamp> StampFile(const fs::path& file) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return std::nullopt;
  auto nanoseconds = [](const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + static_cast<std::int64_t>(time.tv_nsec);
  };
  // Well past any tick of the file system's clock.
  constexpr std::int64_t kSettle = 2'000'000'000;
  FileStamp stamp;
  stamp.device = static_cast<std::uint64_t>(info.st_dev);
  stamp.inode = static_cast<std::uint64_t>(info.st_ino);
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  stamp.modified = nanoseconds(info.st_mtim);
  stamp.changed = nanoseconds(info.st_ctim);
  const std::int64_t settledBefore = nanoseconds(now) - kSettle;
  stamp.settled = stamp.modified < settledBefore && stamp.changed < settledBefore;
  return stamp;
}

bool ReadFile(const fs::path& path, std::string& contents) {
  // A pipe would block the game until someone writes to it (opening it without
  // waiting does not), and a directory reads as nothing: only a regular file is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  std::string text;
  if (read) {
    // As long as the file is, and on past its size should it grow meanwhile.
    text.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
      if (filled == text.size()) text.resize(text.size() * 2);
      const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        read = got == 0;
        break;
      }
      filled += static_cast<std::size_t>(got);
    }
    text.resize(filled);
  }
  ::close(fd);
  if (read) contents = std::move(text);
  return read;
}

}  // namespace engine
