#include "platform/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/hidden_files.hpp"
#include "platform/host_entry.hpp"

namespace tarno::platform {

namespace {

/// A holder that lets go removes the file; a name that comes and goes this
/// often is in use.
constexpr int kAttempts = 100;

/// What a file of mode `mode` is to a lock: Held for a regular file.
LockOutcome kindOf(mode_t mode) {
  if (S_ISREG(mode)) return LockOutcome::Held;
  if (S_ISDIR(mode)) return LockOutcome::Directory;
  if (S_ISLNK(mode)) return LockOutcome::SymbolicLink;
  if (S_ISFIFO(mode)) return LockOutcome::Fifo;
  return LockOutcome::OtherKind;
}

/// Why what stands at `name` could not be opened, the host's `error`.
NamedFileLock unopened(const HeldFolder& folder, const std::string& name, int error) {
  struct stat st {};
  if (::fstatat(folder.fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    return {-1, LockOutcome::Unopenable, error};
  }
  const LockOutcome kind = kindOf(st.st_mode);
  return {-1, kind == LockOutcome::Held ? LockOutcome::Unopenable : kind, kind == LockOutcome::Held ? error : 0,
          st.st_uid};
}

/// The file at `name` opened to be locked: made anew where nothing stands
/// there, else the regular file that stands there, opened for writing or
/// only for reading. Nothing when what stood there changed meanwhile.
std::optional<NamedFileLock> openToLock(const HeldFolder& folder, const std::string& name, const MakingHooks& hooks) {
  int fd = openRegularFile(folder, name, O_RDWR);
  if (fd < 0 && errno != ENOENT && errno != EEXIST && errno != EAGAIN) fd = openRegularFile(folder, name, O_RDONLY);
  if (fd >= 0) return NamedFileLock{fd, LockOutcome::Held};
  if (errno == EAGAIN) return std::nullopt;
  if (errno != ENOENT) return unopened(folder, name, errno);
  const int made = makeSharedFile(folder, name, Shared::Lock, nullptr, hooks);
  if (made >= 0) return NamedFileLock{made, LockOutcome::Held};
  if (errno == EEXIST) return std::nullopt;
  return NamedFileLock{-1, creationRefused(errno) ? LockOutcome::Unmade : LockOutcome::Failed, errno};
}

}  // namespace

bool bearsTheName(int fd, const HeldFolder& folder, const std::string& name) {
  struct stat opened {};
  const std::optional<HostEntry> named = folder.look(name);
  return ::fstat(fd, &opened) == 0 && named && sameFile(entryOf(opened), *named);
}

NamedFileLock lockNamedFile(const HeldFolder& folder, const std::string& name, int operation,
                            const MakingHooks& hooks) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::optional<NamedFileLock> opened = openToLock(folder, name, hooks);
    if (!opened) continue;
    if (opened->fd < 0) return *opened;
    const int fd = opened->fd;
    int status = 0;
    while ((status = ::flock(fd, operation)) != 0 && errno == EINTR) {
    }
    // A holder that lets go removes the file; one opened before that and
    // locked after it is no one's lock, and the lock is taken again on a
    // new file.
    if (status == 0 && bearsTheName(fd, folder, name)) return {fd, LockOutcome::Held};
    const int error = status != 0 ? errno : 0;
    ::close(fd);
    if (error == EWOULDBLOCK) return {-1, LockOutcome::Busy};
    if (error != 0) return {-1, LockOutcome::Unlockable, error};
  }
  return {-1, LockOutcome::Busy};
}

}  // namespace tarno::platform
