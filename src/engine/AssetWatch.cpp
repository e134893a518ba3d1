#include "engine/AssetWatch.h"

#include "engine/Paths.h"

#ifdef __linux__
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace engine {
namespace fs = std::filesystem;

#ifdef __linux__
namespace {

// Every kind of change to a file's contents, times, rights or names; not reads.
constexpr std::uint32_t kChanges = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_CREATE |
                                   IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;

// File systems whose every change is made by this machine, so reported.
bool ReportsEveryChange(const fs::path& root) {
  struct statfs info {};
  if (::statfs(root.c_str(), &info) != 0) return false;
  switch (static_cast<unsigned long>(info.f_type)) {
    case 0xEF53:      // ext2/3/4
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0x01021994:  // tmpfs
      return true;
    default:
      return false;
  }
}

struct Watch {
  int fd = -1;
  bool watching = false;
  std::uint64_t mark = 0;  // a new one for every watch
  fs::path root;
  dev_t device = 0;
  ino_t inode = 0;

  void Stop() {
    watching = false;
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  // True while nothing under the root has been reported changed and the root path names the same folder.
  bool Quiet() {
    if (!watching) return false;
    alignas(inotify_event) char events[4096];
    for (;;) {
      const ssize_t got = ::read(fd, events, sizeof events);
      if (got > 0) break;  // a change (or the queue overflowing)
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && errno == EAGAIN) {
        struct stat now {};
        if (::stat(root.c_str(), &now) == 0 && now.st_dev == device && now.st_ino == inode) return true;
      }
      break;
    }
    Stop();
    return false;
  }
};

Watch& TheWatch() {
  static Watch watch;
  return watch;
}

}  // namespace

namespace asset_watch {

std::optional<std::uint64_t> Mark() {
  Watch& watch = TheWatch();
  if (watch.root != Paths::AssetRoot() || !watch.Quiet()) return std::nullopt;
  return watch.mark;
}

void Begin(const fs::path& root) {
  Watch& watch = TheWatch();
  watch.Stop();
  ++watch.mark;
  watch.root = root;
  struct stat info {};
  if (!ReportsEveryChange(root) || ::stat(root.c_str(), &info) != 0) return;
  watch.device = info.st_dev;
  watch.inode = info.st_ino;
  watch.fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watch.fd < 0) return;
  // The root itself may be a link to its folder: that folder is watched, and a
  // link pointed elsewhere shows in the root's identity.
  watch.watching = ::inotify_add_watch(watch.fd, root.c_str(), kChanges) >= 0;
}

void Add(const fs::path& path, bool isLink) {
  Watch& watch = TheWatch();
  if (!watch.watching) return;
  if (isLink || ::inotify_add_watch(watch.fd, path.c_str(), kChanges | IN_DONT_FOLLOW) < 0) watch.Stop();
}

void End(bool walked) {
  Watch& watch = TheWatch();
  // The watch counts only from a complete walk, and only once it is still quiet.
  if (!walked || !watch.Quiet()) watch.Stop();
}

}  // namespace asset_watch

#else

namespace asset_watch {
std::optional<std::uint64_t> Mark() { return std::nullopt; }
void Begin(const fs::path&) {}
void Add(const fs::path&, bool) {}
void End(bool) {}
}  // namespace asset_watch

#endif

}  // namespace engine
