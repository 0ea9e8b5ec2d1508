#include "platform/folder/shared_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/folder/hidden_files.hpp"

namespace tarno::platform {

namespace {

/// Lets every user of `folder` read `fd`, a file this program makes there, whatever the process's mask of modes, and
/// gives it the folder's group where this user belongs to it. A host that keeps no modes (a FAT drive) lets everyone
/// read it anyway.
void shareWithFolderUsers(int fd, const HostEntry& folder) {
  if (folder.present) (void)::fchown(fd, static_cast<uid_t>(-1), folder.group);
  (void)::fchmod(fd, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
}

/// Closes `fd` and fails with `error`.
int failWith(int fd, int error) {
  ::close(fd);
  errno = error;
  return -1;
}

}  // namespace

int makeSharedFile(const HeldFolder& folder, const std::string& name, const std::function<bool(int)>& fill,
                   const MakingHooks& hooks) {
  const HostEntry about = folder.self();
  std::function<void()> beforeNaming = hooks.beforeNaming;
  const auto ready = [&](int fd) {
    shareWithFolderUsers(fd, about);
    if (fill && !fill(fd)) return false;
    if (beforeNaming) std::exchange(beforeNaming, nullptr)();
    return true;
  };
  if (!hooks.hiddenNameFirst) {
    // A host that makes no unnamed file says so in several ways (EOPNOTSUPP, EISDIR, EINVAL), and one may refuse to
    // name it: a hidden name serves on each.
    const int fd = ::openat(folder.fd(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) {
      if (!ready(fd)) return failWith(fd, errno);
      if (folder.nameUnnamed(fd, name)) return fd;
      if (errno != ENOENT) return failWith(fd, errno);
      ::close(fd);
    }
  }
  for (int attempt = 0; attempt < kFreshNames; ++attempt) {
    const std::string hidden = hiddenName(name, kTemporaryMark);
    int fd = folder.openAt(hidden, O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -1;
    // A host that can rename so only by a second name leaves, where the program is killed meanwhile, the file with its
    // own hidden name beside it, which a recovery knows as that save's.
    const bool filled = ready(fd);
    if (filled && folder.renameNoReplace(hidden, name)) return fd;
    const int error = errno;
    if (filled && error == ENOENT) {
      // Its hidden name was removed meanwhile: it is made again.
      ::close(fd);
      continue;
    }
    folder.remove(hidden);
    if (!filled || error != EINVAL) return failWith(fd, error);
    // A file system without hard links (FAT) keeps no modes either: the file is made at its name.
    ::close(fd);
    fd = folder.openAt(name, O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0 || ready(fd)) return fd;
    const int fillError = errno;
    folder.remove(name);
    return failWith(fd, fillError);
  }
  errno = EEXIST;
  return -1;
}

}  // namespace tarno::platform
